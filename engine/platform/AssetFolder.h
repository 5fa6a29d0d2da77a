#pragma once

#include <filesystem>

namespace engine {

// Where the game's data files are: $TRAMVALE_ASSETS, else an "assets" folder beside the
// executable or one above it, else the installed share/tramvale beside its bin/, else
// tramvale/ in one of $XDG_DATA_DIRS; a program run from its build tree uses the source
// tree's assets.
class AssetFolder {
public:
    static const std::filesystem::path& Path();
    static std::filesystem::path Of(const std::filesystem::path& relative) {
        return Path() / relative;
    }
};

}  // namespace engine
