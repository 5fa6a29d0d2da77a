/*
 * Toggles the pause from a click, a key or the controller, all by way of the button's OnClick. A
 * click first switches the pause and then puts the button to rest, during which key presses are
 * dropped too. Losing focus takes a separate path that can only pause.
 */
#include "game/ui/PauseButton.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/GamePauseManager.h"
#include "game/core/LevelState.h"
#include "game/level/SceneChange.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/NavInput.h"
#include "game/ui/TrainPicker.h"

namespace game {
namespace {

bool LevelRuns() {
    LevelState* level = LevelState::Instance();
    return level && level->LevelActive() && !SceneChange::Pending();
}

}  // namespace

void PauseButton::Start() {
    if (!button) button = Object().GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        b->OnClick.Subscribe(*this, [this] { PressedPauseButton(); });
        // Second on purpose: Rest picks its duration by the pause state the toggle has left.
        b->OnClick.Subscribe(*this, [this] { Rest(); });
    }
}

void PauseButton::PressedPauseButton() {
    bool paused = GamePauseManager::GamePaused();
    // LevelRuns guards pausing alone, so a paused game can be resumed even when the level is no
    // longer active.
    if (!paused && !LevelRuns()) return;
    GamePauseManager::SetGamePaused(!paused);
}

void PauseButton::Rest() {
    engine::Button* b = button.Get();
    if (!b) return;
    b->Interactable = false;
    float rest = GamePauseManager::GamePaused() ? PauseAnimDuration : UnpauseAnimDuration;
    engine::ObjectRef<engine::Button> resting = button;
    // Real time, because after a pause the game's own clock stands still and the button would
    // never wake. The reference is tested in case the button is gone by then.
    DeferredFunctions::WaitForRealtime(rest, [resting] {
        if (resting) resting->Interactable = true;
    });
}

void PauseButton::Update() {
    // Space is the picked train's tap, or the focused button's press, once there is one.
    static const int32_t kSpace = engine::Input::KeyCode("Space");
    bool space =
        engine::Input::KeyWentDown(kSpace) && !TrainPicker::HasPick() && !FocusNavigator::Shown();
    if (!space && !NavInput::WentDown(NavInput::Action::Pause)) return;
    engine::Button* b = button.Get();
    if (b && b->IsInteractable() && b->Object().ActiveInHierarchy()) b->OnClick.Raise();
}

// Only pauses: a press of the button here would resume a game paused in the background.
void PauseButton::OnApplicationFocus(bool focused) {
    if (!focused && !GamePauseManager::GamePaused() && LevelRuns())
        GamePauseManager::SetGamePaused(true);
}

}  // namespace game
