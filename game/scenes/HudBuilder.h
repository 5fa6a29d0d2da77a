#pragma once

namespace game {

class EndlessModeLevelFixer;

// The heads-up display of a level scene (assets/ui/hud.json), its pause menu
// (pause_menu.json), the quick restart (quick_restart.json) and the endless mode's
// display (hud_endless.json), their pieces wired to their elements. The timed-only
// pieces and the endless display are handed to the endless mode's fixer, which swaps
// them. A layout that cannot be read is logged and the level plays without it.
class HudBuilder {
public:
    static void Build(EndlessModeLevelFixer& fixer);

private:
    static void BuildEndless(EndlessModeLevelFixer& fixer);
    static void BuildPauseMenu();
    static void BuildQuickRestart();
};

}  // namespace game
