/*
 * Works out the settings folder from the environment anew on each call, without touching the disk.
 * DataFolder::SetAppName has to run first, since an empty app name gives an empty path.
 */
#include "engine/platform/ConfigFolder.h"

#include <cstdlib>

#include "engine/platform/DataFolder.h"

namespace engine {

std::filesystem::path ConfigFolder::Path() {
    auto absolute = [](const char* name) -> std::filesystem::path {
        const char* value = std::getenv(name);
        if (!value || value[0] != '/') return {};
        return value;
    };
    if (DataFolder::AppName().empty()) return {};
    std::filesystem::path base = absolute("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::filesystem::path home = absolute("HOME");
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / DataFolder::AppName();
}

}  // namespace engine
