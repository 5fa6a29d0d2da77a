#pragma once

#include <filesystem>

namespace engine {

// Where the settings a player may edit live: $XDG_CONFIG_HOME/<app>, else
// ~/.config/<app>. Like the data folder, a variable that is empty or relative is
// ignored, never taken as the root or the working folder.
class ConfigFolder {
public:
    // The folder (not created here); empty when neither variable is an
    // absolute path or no app name was given.
    static std::filesystem::path Path();
};

}  // namespace engine
