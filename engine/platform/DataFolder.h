#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where saves, logs and the cloud stand-in live: a folder given on the command line,
// else the platform's per-user data folder.
class DataFolder {
public:
    // The name the platform's per-user folder goes by, given by the game at start-up.
    static void SetAppName(std::string name);
    static const std::string& AppName();
    // Creates the folder if needed; false with `error` set when it cannot be made.
    static bool Set(const std::filesystem::path& folder, std::string& error);
    // The folder in use, choosing the platform default on first use.
    static const std::filesystem::path& Path();
    static void Reset();
};

}  // namespace engine
