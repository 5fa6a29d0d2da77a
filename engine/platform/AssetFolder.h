#pragma once

#include <filesystem>

namespace engine {

// Where the game's data files are: $TRAMVALE_ASSETS, else an "assets" folder beside
// the executable or one above it, else the source tree it was built from.
class AssetFolder {
public:
    static const std::filesystem::path& Path();
    static std::filesystem::path Of(const std::filesystem::path& relative) {
        return Path() / relative;
    }
};

}  // namespace engine
