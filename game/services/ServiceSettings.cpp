/*
 * Reads the outside services' settings from a JSON file and keeps them for the run. Current loads
 * the file on its first call and returns the same settings afterwards; UseFile and Reset drop
 * them, so the next call reads again. Read keeps nothing itself: an absent file gives empty
 * settings, a refused one gives nullopt and an error text.
 */
#include "game/services/ServiceSettings.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/ConfigFolder.h"
#include "engine/storage/JsonReader.h"

namespace game {
namespace {

struct Loaded {
    std::filesystem::path file;
    std::optional<ServiceSettings> settings;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

bool IsAttributionKey(const std::string& key) {
    constexpr size_t kLength = 32;
    if (key.size() != kLength) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

std::filesystem::path ServiceSettings::DefaultFile() {
    std::filesystem::path config = engine::ConfigFolder::Path();
    // An empty folder path is passed on as it is, and Read takes it as no file; joined, it would
    // name a settings.json in the working directory.
    return config.empty() ? config : config / "settings.json";
}

std::optional<ServiceSettings> ServiceSettings::Read(const std::filesystem::path& file,
                                                     std::string& error) {
    // With an error code exists does not throw, and a path that cannot be examined counts as
    // absent.
    std::error_code unreadable;
    if (file.empty() || !std::filesystem::exists(file, unreadable)) return ServiceSettings{};
    std::optional<engine::JsonReader::Json> json = engine::JsonReader::Parse(file, error);
    if (!json) return std::nullopt;
    using engine::JsonReader;
    ServiceSettings settings;
    try {
        JsonReader::Object(*json, "",
                           {"remoteValuesUrl", "analyticsUrl", "storeUrl", "attributionKey"});
        if (json->contains("remoteValuesUrl"))
            settings.remoteValuesUrl =
                JsonReader::Text(json->at("remoteValuesUrl"), "remoteValuesUrl");
        if (json->contains("analyticsUrl"))
            settings.analyticsUrl = JsonReader::Text(json->at("analyticsUrl"), "analyticsUrl");
        if (json->contains("storeUrl"))
            settings.storeUrl = JsonReader::Text(json->at("storeUrl"), "storeUrl");
        if (json->contains("attributionKey")) {
            settings.attributionKey =
                JsonReader::Text(json->at("attributionKey"), "attributionKey");
            if (!IsAttributionKey(settings.attributionKey))
                throw engine::JsonRefusal("attributionKey",
                                          "expected 32 upper-case letters and digits");
        }
    } catch (const engine::JsonRefusal& refusal) {
        // One bad field refuses the whole file, so the fields read before it are dropped too.
        error = file.string() + ": " + refusal.what();
        return std::nullopt;
    }
    return settings;
}

const ServiceSettings& ServiceSettings::Current() {
    Loaded& state = State();
    if (!state.settings) {
        std::string error;
        state.settings = Read(state.file.empty() ? DefaultFile() : state.file, error);
        if (!state.settings) {
            engine::Log::Warning(error + " (the outside services stay off)");
            // Empty settings are stored after a refusal, so later calls neither parse the broken
            // file again nor repeat the warning.
            state.settings = ServiceSettings{};
        }
    }
    return *state.settings;
}

void ServiceSettings::UseFile(std::filesystem::path file) {
    // This ends the object Current returned by reference, so no such reference may be held across
    // the call.
    State() = {std::move(file), std::nullopt};
}

void ServiceSettings::Reset() {
    State() = {};
}

}  // namespace game
