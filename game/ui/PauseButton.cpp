#include "game/ui/PauseButton.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/GamePauseManager.h"
#include "game/core/LevelState.h"
#include "game/level/SceneChange.h"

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
        b->OnClick.Subscribe(*this, [this] { Rest(); });
    }
}

void PauseButton::PressedPauseButton() {
    bool paused = GamePauseManager::GamePaused();
    if (!paused && !LevelRuns()) return;
    GamePauseManager::SetGamePaused(!paused);
}

void PauseButton::Rest() {
    engine::Button* b = button.Get();
    if (!b) return;
    b->Interactable = false;
    float rest = GamePauseManager::GamePaused() ? PauseAnimDuration : UnpauseAnimDuration;
    engine::ObjectRef<engine::Button> resting = button;
    DeferredFunctions::WaitForRealtime(rest, [resting] {
        if (resting) resting->Interactable = true;
    });
}

void PauseButton::Update() {
    static const int32_t kSpace = engine::Input::KeyCode("Space");
    static const int32_t kP = engine::Input::KeyCode("P");
    if (!engine::Input::KeyWentDown(kSpace) && !engine::Input::KeyWentDown(kP)) return;
    engine::Button* b = button.Get();
    if (b && b->IsInteractable() && b->Object().ActiveInHierarchy()) b->OnClick.Raise();
}

// Only pauses: a press of the button here would resume a game paused in the background.
void PauseButton::OnApplicationFocus(bool focused) {
    if (!focused && !GamePauseManager::GamePaused() && LevelRuns())
        GamePauseManager::SetGamePaused(true);
}

}  // namespace game
