#pragma once

#include <filesystem>
#include <optional>

namespace game {

// The build: start-up, logo, menu, the tutorial level, then the thirty levels, each
// level scene made from its file in assets/levels.
struct SceneTable {
    static constexpr int kPreload = 0;

    // Registers every scene with the scene manager under its build index.
    static void RegisterAll();
    // The level file behind a scene, or empty for scenes that are not levels.
    static std::filesystem::path LevelFileOf(int sceneIndex);
    // Plays `file` in the place of level `slot` (1-based) for this run, and its results
    // count as that level's. Given no slot it plays in level 1's place and keeps no
    // records. An empty path restores the shipped levels.
    static void UseLevelFile(const std::filesystem::path& file, std::optional<int> slot);
    // Whether a run of the scene may change the player's saved progress.
    static bool KeepsRecords(int sceneIndex);
};

}  // namespace game
