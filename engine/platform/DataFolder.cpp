#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::string& AppName() {
    static std::string name;
    return name;
}

std::filesystem::path PlatformDefault() {
    char* pref = AppName().empty() ? nullptr : SDL_GetPrefPath("", AppName().c_str());
    if (!pref) {
        Log::Warning(std::string("No per-user data folder: ") +
                     (AppName().empty() ? "no app name was given" : SDL_GetError()) +
                     "; using the working folder");
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

}  // namespace

void DataFolder::SetAppName(std::string name) {
    AppName() = std::move(name);
}

bool DataFolder::Set(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = folder.string() + ": cannot create the data folder" +
                (ec ? ": " + ec.message() : std::string());
        return false;
    }
    Current() = folder;
    return true;
}

const std::filesystem::path& DataFolder::Path() {
    if (!Current()) Current() = PlatformDefault();
    return *Current();
}

void DataFolder::Reset() {
    Current().reset();
}

}  // namespace engine
