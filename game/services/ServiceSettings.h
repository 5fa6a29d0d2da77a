#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The outside services' configuration, which the player may edit:
// $XDG_CONFIG_HOME/tramvale/settings.json. No file, or no address in it, leaves the
// service off; nothing is ever sent anywhere by default.
struct ServiceSettings {
    std::string remoteValuesUrl;
    std::string analyticsUrl;
    // Where the rating prompt sends a player who agrees (opened only if https).
    std::string storeUrl;
    // The attribution service's key: a secret of the game's publisher. It is never
    // written to a log, a report, a trace or the analytics file.
    std::string attributionKey;

    static std::filesystem::path DefaultFile();
    // A missing file reads as no settings; a broken one is refused with
    // "file: field: reason" (never quoting the key).
    static std::optional<ServiceSettings> Read(const std::filesystem::path& file,
                                               std::string& error);
    // The run's settings, read on first use (a broken file is logged and ignored).
    static const ServiceSettings& Current();
    // Another file for this run (tests); Reset goes back to the default file.
    static void UseFile(std::filesystem::path file);
    static void Reset();
};

}  // namespace game
