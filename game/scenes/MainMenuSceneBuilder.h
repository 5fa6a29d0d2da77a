#pragma once

namespace game {

// The main-menu scene: the menu map from assets/levels/menu.json with its trains
// running behind, the camera that slides between the three screens of
// assets/ui/main_menu.json (settings, main menu, level list), the level cards and the
// pop-ups offered as the menu opens.
class MainMenuSceneBuilder {
public:
    static void Build();
};

}  // namespace game
