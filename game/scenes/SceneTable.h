#pragma once

#include <filesystem>

namespace game {

// The build: start-up, logo, menu, the tutorial level, then the thirty levels, each
// level scene made from its file in assets/levels.
struct SceneTable {
    static constexpr int kPreload = 0;

    // Registers every scene with the scene manager under its build index.
    static void RegisterAll();
    // The level file behind a scene, or empty for scenes that are not levels.
    static std::filesystem::path LevelFileOf(int sceneIndex);
    // Plays `file` in level 1's place for this run; an empty path restores level 1.
    static void UseLevelFile(const std::filesystem::path& file);
};

}  // namespace game
