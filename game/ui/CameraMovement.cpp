/*
 * Moves its object between three set positions and raises events on leaving and arriving. The
 * public moves all end in MoveTo, which raises the leaving event, records the new target and then
 * jumps or starts a tween; both ways finish in Arrive. The current target is the destination from
 * the moment a move starts, so Moving is what tells whether the camera is still under way.
 */
#include "game/ui/CameraMovement.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDebug.h"
#include "game/effects/ReducedMotion.h"

namespace game {

const char* CameraMovement::NameOf(Target target) {
    switch (target) {
        case Target::MainMenu:
            return "MainMenu";
        case Target::LevelSelectScreen:
            return "LevelSelectScreen";
        case Target::SettingsScreen:
            return "SettingsScreen";
    }
    // Reached only by a value outside the enum.
    return "MainMenu";
}

// Steps along the row settings, main menu, level list. A second step in mid-slide counts from the
// destination, so two quick steps from the settings lead to the level list. There, neither branch
// applies.
void CameraMovement::MoveRight() {
    if (currentTarget == Target::SettingsScreen)
        MoveToMainScreen();
    else if (currentTarget == Target::MainMenu)
        MoveToLevelSelectScreen();
}

void CameraMovement::MoveLeft() {
    if (currentTarget == Target::LevelSelectScreen)
        MoveToMainScreen();
    else if (currentTarget == Target::MainMenu)
        MoveToSettingsScreen();
}

// A move started while another runs replaces it, so each arrival is told once, for
// the screen the camera really came to rest on.
void CameraMovement::MoveTo(Target target, float duration) {
    // Returns before any event, so a refused move leaves the listeners and the current target
    // untouched.
    if (!Active || !HasScreens) return;
    if (DebugMovements)
        GameDebug::Log(std::string("Moving from ") + NameOf(currentTarget) + " to " +
                       NameOf(target));
    engine::Vec3 screen = target == Target::MainMenu         ? MainMenuScreen
                          : target == Target::SettingsScreen ? SettingsScreen
                                                             : LevelSelectScreen;
    // Has to run before currentTarget is overwritten below, as it still names the screen being
    // left. A move to the current screen raises its leaving event too, and its arrival afterwards.
    switch (currentTarget) {
        case Target::MainMenu:
            OnLeavingMainMenu.Raise();
            break;
        case Target::LevelSelectScreen:
            OnLeavingLevelSelect.Raise();
            break;
        case Target::SettingsScreen:
            OnLeavingSettingsScreen.Raise();
            break;
    }
    currentTarget = target;
    move.Kill();
    // The camera keeps its own z; only x and y of a screen's position are used.
    engine::Vec3 to{screen.x, screen.y, Object().transform.Position().z};
    if (duration <= 0 || ReducedMotion::Enabled()) {
        Object().transform.SetPosition(to);
        // On a jump the arrival event is raised before MoveTo returns, while a slide raises it
        // when the tween completes.
        Arrive();
        return;
    }
    move =
        engine::Tweens::Move(Object(), to, duration).SetEase(ease).OnComplete([this] { Arrive(); });
}

void CameraMovement::Arrive() {
    switch (currentTarget) {
        case Target::MainMenu:
            OnMainMenu.Raise();
            break;
        case Target::LevelSelectScreen:
            OnLevelSelect.Raise();
            break;
        case Target::SettingsScreen:
            OnSettingsScreen.Raise();
            break;
    }
}

}  // namespace game
