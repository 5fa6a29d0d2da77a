#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"

namespace game {

// Slides the menu camera between the three screens that lie side by side in the world:
// the settings to the left of the main menu, the level list to its right. A screen is
// told when the camera leaves it and when the camera has arrived on it.
class CameraMovement : public Singleton<CameraMovement> {
public:
    enum class Target : int32_t { MainMenu = 0, LevelSelectScreen = 1, SettingsScreen = 2 };

    engine::Vec3 MainMenuScreen, SettingsScreen, LevelSelectScreen;
    bool HasScreens = false;  // the positions above were set by the scene
    float moveDuration = 1.5f;
    engine::Ease ease = engine::Ease::InOutQuad;
    bool DebugMovements = false;
    bool Active = true;

    engine::Event<> OnMainMenu, OnLeavingMainMenu, OnSettingsScreen, OnLeavingSettingsScreen,
        OnLevelSelect, OnLeavingLevelSelect;

    Target CurrentTarget() const { return currentTarget; }
    bool Moving() const { return move.IsRunning(); }
    void MoveToMainScreen() { MoveTo(Target::MainMenu, moveDuration); }
    void MoveToSettingsScreen() { MoveTo(Target::SettingsScreen, moveDuration); }
    void MoveToLevelSelectScreen() { MoveTo(Target::LevelSelectScreen, moveDuration); }
    void QuickMoveToLevelSelectScreen() { MoveTo(Target::LevelSelectScreen, 0); }
    // One screen to the right of the current one, or to the left; none past the ends.
    void MoveRight();
    void MoveLeft();

    static const char* NameOf(Target target);

private:
    void MoveTo(Target target, float duration);
    void Arrive();

    Target currentTarget = Target::MainMenu;
    engine::Tween move;
};

}  // namespace game
