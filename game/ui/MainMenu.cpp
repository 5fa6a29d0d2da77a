/*
 * Wires the menu's buttons, swipes and arrows to camera moves, the tutorial or the exit popup.
 * Awake moves the static first-visit flag into the instance and clears it; PlayTitleAnimations
 * later uses up that copy. Interaction is switched by the camera's events, since a click only
 * starts the move.
 */
#include "game/ui/MainMenu.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneLoader.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/ShowExitPopup.h"

namespace game {

bool MainMenu::PlayLeadsToTutorial() {
    // Both must hold: a save with a star but no tutorial record still goes to the level list.
    return !TimedModeLevelSave::HasPlayedTutorial() && TimedModeLevelSave::TotalStars() == 0;
}

void MainMenu::Awake() {
    BaseUIScreen::Awake();
    // The time scale is global, so a value left by an earlier scene would carry over into the
    // menu.
    engine::Time::SetTimeScale(1);
    engine::Time::SetTargetFrameRate(60);
    for (engine::Animator* animator : {titleAnimator.Get(), buttonsAnimator.Get()})
        if (animator) animator->SetEnabled(playAnimations);
    // The copy is taken before the static is cleared, or the title would never animate; clearing
    // it here makes every later visit, until Reset, a quiet one.
    animateTitle = playAnimations;
    playAnimations = false;
    if (playButton) playButton->OnClick.Subscribe(*this, [this] { OnClickPlay(); });
    if (settingsButton) settingsButton->OnClick.Subscribe(*this, [this] { OnClickSettings(); });
    if (exitButton) exitButton->OnClick.Subscribe(*this, [this] { OnClickExit(); });
}

void MainMenu::PlayTitleAnimations() {
    bool play = animateTitle && !ReducedMotion::Enabled();
    // Used up even when reduced motion refuses the animation, so a second call plays nothing.
    animateTitle = false;
    if (!play) return;
    for (engine::Animator* animator : {titleAnimator.Get(), buttonsAnimator.Get()})
        if (animator) animator->Play(kEnterState);
}

void MainMenu::AddCameraEvent() {
    cameraMovement->OnMainMenu.Subscribe(*this, [this] {
        MakeInteractable();
        // The middle screen has a neighbour on both sides: settings to the left, the level list to
        // the right.
        if (arrows) arrows->ShowSides(true, true);
        if (arrows) arrows->FadeIn();
    });
    cameraMovement->OnLeavingMainMenu.Subscribe(*this, [this] {
        DisableInteractable();
        if (arrows) arrows->FadeOut();
    });
}

void MainMenu::AddGestureEvent() {
    // A swipe moves the content, not the view: swiping left brings in the level list from the
    // right, just as the right arrow does.
    gesture->OnSwipeLeft.Subscribe(*this, [this] {
        IfActivePerformAction([this] {
            if (cameraMovement) cameraMovement->MoveToLevelSelectScreen();
        });
    });
    gesture->OnSwipeRight.Subscribe(
        *this, [this] { IfActivePerformAction([this] { OnClickSettings(); }); });
}

void MainMenu::AddArrowsEvent() {
    arrows->OnLeftArrowClicked.Subscribe(
        *this, [this] { IfActivePerformAction([this] { OnClickSettings(); }); });
    arrows->OnRightArrowClicked.Subscribe(*this, [this] {
        IfActivePerformAction([this] {
            if (cameraMovement) cameraMovement->MoveToLevelSelectScreen();
        });
    });
}

void MainMenu::OnClickPlay() {
    if (PlayLeadsToTutorial())
        LevelTransition::LoadScene(SceneLoader::kTutorialIndex);
    else if (cameraMovement)
        cameraMovement->MoveToLevelSelectScreen();
}

void MainMenu::OnClickSettings() {
    if (cameraMovement) cameraMovement->MoveToSettingsScreen();
}

void MainMenu::OnClickExit() {
    // The check for an active screen sits inside the handler, so the exit button can subscribe to
    // it directly.
    IfActivePerformAction([this] {
        if (exitPopup) exitPopup->Show();
    });
}

}  // namespace game
