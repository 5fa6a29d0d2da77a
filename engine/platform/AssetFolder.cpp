#include "engine/platform/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::filesystem::path Find() {
    if (const char* env = std::getenv("TRAMVALE_ASSETS")) return env;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path exe(base);
        SDL_free(base);
        for (const auto& candidate : {exe / "assets", exe / ".." / "assets"})
            if (std::filesystem::is_directory(candidate)) return candidate;
    }
    return TRAMVALE_SOURCE_ASSETS;
}

}  // namespace

const std::filesystem::path& AssetFolder::Path() {
    static const std::filesystem::path folder = Find();
    return folder;
}

}  // namespace engine
