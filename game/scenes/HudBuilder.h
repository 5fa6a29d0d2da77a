#pragma once

namespace game {

// The heads-up display of a level scene (assets/ui/hud.json), its pause menu
// (pause_menu.json) and the quick restart (quick_restart.json), their pieces wired to
// their elements. A layout that
// cannot be read is logged and the level plays without it.
class HudBuilder {
public:
    static void Build();

private:
    static void BuildPauseMenu();
    static void BuildQuickRestart();
};

}  // namespace game
