/*
 * Holds the app name and the data folder for the whole program. The folder is either put in place
 * by Set or chosen by the first call to Path, which falls back to the working folder with a
 * warning when the platform offers none. The name should be set before that first call, because
 * the choice is then kept until Reset.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// An empty optional means that no folder has been chosen yet. Being a function-local static, it is
// built on first use and can serve other static initialisers.
std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::string& Name() {
    static std::string name;
    return name;
}

// The XDG rule: $XDG_DATA_HOME when set to an absolute path, else ~/.local/share; a
// variable that is empty or relative is ignored, never taken as the root or the
// working folder.
std::optional<std::filesystem::path> XdgDataHome() {
    auto absolute = [](const char* name) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(name);
        if (!value || value[0] != '/') return std::nullopt;
        return std::filesystem::path(value);
    };
    if (auto data = absolute("XDG_DATA_HOME")) return data;
    if (auto home = absolute("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

std::filesystem::path PlatformDefault() {
    if (Name().empty()) {
        Log::Warning("No per-user data folder: no app name was given; using the working folder");
        // The error_code overload returns an empty path on failure instead of throwing.
        std::error_code gone;
        return std::filesystem::current_path(gone);
    }
#if defined(__linux__)
    if (std::optional<std::filesystem::path> base = XdgDataHome()) {
        std::filesystem::path folder = *base / Name();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) return folder;
        Log::Warning(folder.string() + ": cannot create the data folder: " + ec.message() +
                     "; using the working folder");
    } else {
        Log::Warning(
            "No per-user data folder: neither XDG_DATA_HOME nor HOME is an absolute "
            "path; using the working folder");
    }
    std::error_code gone;
    return std::filesystem::current_path(gone);
#else
    // SDL creates the folder itself, and the returned string belongs to the caller, hence the
    // SDL_free below.
    char* pref = SDL_GetPrefPath("", Name().c_str());
    if (!pref) {
        Log::Warning(std::string("No per-user data folder: ") + SDL_GetError() +
                     "; using the working folder");
        std::error_code gone;
        return std::filesystem::current_path(gone);
    }
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
#endif
}

}  // namespace

void DataFolder::SetAppName(std::string name) {
    Name() = std::move(name);
}

const std::string& DataFolder::AppName() {
    return Name();
}

bool DataFolder::Set(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = folder.string() + ": cannot create the data folder" +
                (ec ? ": " + ec.message() : std::string());
        return false;
    }
    // Reached only after success, so a failed Set leaves the earlier folder in use.
    Current() = folder;
    return true;
}

const std::filesystem::path& DataFolder::Path() {
    if (!Current()) Current() = PlatformDefault();
    return *Current();
}

// Forgets the folder but keeps the app name. References handed out by Path are no longer valid
// afterwards.
void DataFolder::Reset() {
    Current().reset();
}

}  // namespace engine
