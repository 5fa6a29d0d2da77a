/*
 * Shows and hides the pause menu in answer to GamePauseManager's events, and gives each of its
 * buttons an action. Pausing switches the tree on, then the group, then raises OnMenuShow.
 * Resuming blocks input at once but switches the tree off later, so the hide animations can be
 * seen. The button actions raise OnButtonPressed with the pressed object, which PauseMenuAnimation
 * uses to pick its states.
 */
#include "game/ui/PauseMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundManager.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/GameDebug.h"
#include "game/core/GamePauseManager.h"
#include "game/core/LevelState.h"
#include "game/effects/BackgroundPanel.h"
#include "game/level/LevelTransition.h"

namespace game {

void PauseMenu::Start() {
    GamePauseManager::OnGamePaused().Subscribe(*this, [this] { ShowUI(); });
    GamePauseManager::OnGameUnpaused().Subscribe(*this, [this] { HideUI(); });
    // The menu starts hidden without OnMenuHide, so no hide animation plays as the level opens.
    SetGroup(0, false);
    if (engine::SceneObject* tree = menu.Get()) tree->SetActive(false);
    // A missing blur is only reported: the menu works without it, as ShowUI and HideUI test it
    // before use.
    if (!blur) GameDebug::ShowCustomError(kNoBlur);
    Bind(resumeButton, &PauseMenu::Resume);
    Bind(restartButton, &PauseMenu::Restart);
    Bind(homeButton, &PauseMenu::Home);
    Bind(musicButton, &PauseMenu::ToggleMusic);
    Bind(soundButton, &PauseMenu::ToggleSound);
}

// One handler shape for all five buttons: the button's own object is passed along as the sender.
// An unassigned button is simply left unbound.
void PauseMenu::Bind(engine::ObjectRef<engine::Button>& button,
                     void (PauseMenu::*pressed)(engine::SceneObject&)) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::SceneObject* sender = &b->Object();
    b->OnClick.Subscribe(*this, [this, pressed, sender] { (this->*pressed)(*sender); });
}

void PauseMenu::SetGroup(float alpha, bool usable) {
    engine::CanvasGroup* group = UIParent.Get();
    if (!group) return;
    group->Alpha = alpha;
    group->Interactable = usable;
    group->BlocksTouches = usable;
}

void PauseMenu::ShowUI() {
    shown = true;
    // On before OnMenuShow is raised, so listeners start their animations on an active tree.
    if (engine::SceneObject* tree = menu.Get()) tree->SetActive(true);
    SetGroup(1, true);
    if (BackgroundPanel* panel = blur.Get()) panel->FadeIn();
    OnMenuShow.Raise();
}

// Unusable at once; drawn until the hide animations have played (game time, which
// runs again once the game is resumed).
void PauseMenu::HideUI() {
    shown = false;
    if (BackgroundPanel* panel = blur.Get()) panel->FadeOut();
    OnMenuHide.Raise();
    // SetGroup isn't used here, since it would also set Alpha and make the menu vanish before its
    // animations.
    if (engine::CanvasGroup* group = UIParent.Get()) {
        group->Interactable = false;
        group->BlocksTouches = false;
    }
    engine::ObjectRef<PauseMenu> self = *this;
    DeferredFunctions::WaitFor(kHideAfter, [self] {
        PauseMenu* pauseMenu = self.Get();
        // Checked when the wait ends, not when it begins: if ShowUI has run in between and the
        // menu is up, it must stay up.
        if (!pauseMenu || pauseMenu->shown) return;
        pauseMenu->SetGroup(0, false);
        if (engine::SceneObject* tree = pauseMenu->menu.Get()) tree->SetActive(false);
    });
}

void PauseMenu::Resume(engine::SceneObject& sender) {
    // Raised before the unpause, so PauseMenuAnimation knows the sender by the time HideUI makes
    // it choose between "Clicked" and "Hide".
    OnButtonPressed.Raise(sender);
    GamePauseManager::SetGamePaused(false);
}

void PauseMenu::Restart(engine::SceneObject& sender) {
    LevelTransition::LoadCurrentLevel();
    OnButtonPressed.Raise(sender);
}

// Nothing may end the level while the scene changes, also when the change was refused.
void PauseMenu::Home(engine::SceneObject& sender) {
    LevelTransition::LoadLevelSelect();
    if (LevelState* level = LevelState::Instance()) level->LeavingLevel();
    OnButtonPressed.Raise(sender);
}

void PauseMenu::ToggleMusic(engine::SceneObject& sender) {
    SoundManager::ToggleMusicVolume();
    OnButtonPressed.Raise(sender);
}

void PauseMenu::ToggleSound(engine::SceneObject& sender) {
    SoundManager::ToggleSoundVolume();
    OnButtonPressed.Raise(sender);
}

}  // namespace game
