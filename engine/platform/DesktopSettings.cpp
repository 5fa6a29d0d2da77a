/*
 * Asks GSettings whether desktop animations are turned off, checking the schema and then the key
 * before reading, and answers false when either is missing.
 */
#include "engine/platform/DesktopSettings.h"

#include <gio/gio.h>

namespace engine {

bool DesktopSettings::PrefersReducedMotion() {
    constexpr const char* kSchema = "org.gnome.desktop.interface";
    constexpr const char* kKey = "enable-animations";
    // A missing schema would abort inside g_settings_new: look it up first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (!schema) return false;
    // Reading a key the schema lacks would abort the program, just as a missing schema would.
    bool known = g_settings_schema_has_key(schema, kKey);
    g_settings_schema_unref(schema);
    if (!known) return false;
    GSettings* settings = g_settings_new(kSchema);
    bool off = !g_settings_get_boolean(settings, kKey);
    g_object_unref(settings);
    return off;
}

}  // namespace engine
