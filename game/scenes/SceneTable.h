#pragma once

namespace game {

// The build order of the scenes: start-up, logo, menu, tutorial, then the levels.
struct SceneTable {
    static constexpr int kPreload = 0;
    static constexpr int kLogo = 1;
    static constexpr int kMainMenu = 2;
    static constexpr int kTutorial = 3;
    static constexpr int kFirstLevel = 4;
    static constexpr int kLevelCount = 30;

    // Registers every scene with the scene manager under its build index.
    static void RegisterAll();
};

}  // namespace game
