/*
 * Finds the assets folder by trying candidates in order of preference and keeps the answer for the
 * rest of the run. Later changes to the environment therefore have no effect.
 */
#include "engine/platform/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace engine {
namespace {

std::filesystem::path FromDataDirs() {
    // The XDG default when the variable is unset or empty.
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::istringstream dirs(env && *env ? env : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::filesystem::path candidate = std::filesystem::path(dir) / "tramvale";
        // Relative entries are skipped, as they would depend on the working folder.
        if (candidate.is_absolute() && std::filesystem::is_directory(candidate)) return candidate;
    }
    return {};
}

// With a build tree of /b, /b/bin gives the relative path "bin" and counts as inside, while
// /usr/bin gives "../usr/bin" and does not. An empty result means no relative path exists.
bool InBuildTree(const std::filesystem::path& exe) {
    std::error_code error;
    std::filesystem::path relative =
        std::filesystem::weakly_canonical(exe, error).lexically_relative(TRAMVALE_BUILD_TREE);
    return !error && !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path Find() {
    if (const char* env = std::getenv("TRAMVALE_ASSETS")) return env;
    std::filesystem::path exe;
    if (char* base = SDL_GetBasePath()) {
        exe = base;
        SDL_free(base);
        for (const auto& candidate :
             {exe / "assets", exe / ".." / "assets", exe / TRAMVALE_INSTALLED_ASSETS})
            if (std::filesystem::is_directory(candidate)) return candidate.lexically_normal();
    }
    // Comes before the shared folders, so a development build does not pick up an installed copy's
    // assets.
    if (!exe.empty() && InBuildTree(exe)) return TRAMVALE_SOURCE_ASSETS;
    if (std::filesystem::path shared = FromDataDirs(); !shared.empty()) return shared;
    // Missing: the files that fail to load then name where they were looked for.
    return (exe / TRAMVALE_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace

const std::filesystem::path& AssetFolder::Path() {
    static const std::filesystem::path folder = Find();
    return folder;
}

}  // namespace engine
