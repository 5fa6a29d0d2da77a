/*
 * Runs the end-of-level sequence. The level-over event stores a snapshot of the result, waits,
 * then turns on the screen's tree, fades in the blur and plays the icon. The icon's completion
 * starts the badge, texts and progress bar, while buttons and stars follow on timers of their own.
 * The later steps read the snapshot, so Show has to run before them.
 */
#include "game/ui/ScoreScreen.h"

#include "engine/input/Input.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/GameDebug.h"
#include "game/core/WaitForClassExtension.h"
#include "game/effects/BackgroundPanel.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/ScoreScreenBadge.h"
#include "game/ui/ScoreScreenButtons.h"
#include "game/ui/ScoreScreenProgressBar.h"
#include "game/ui/ScoreScreenStars.h"
#include "game/ui/ScoreScreenStartIcon.h"
#include "game/ui/ScoreScreenText.h"

namespace game {

void ScoreScreen::Start() {
    if (LevelManager* level = LevelManager::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult r) { Show(r); });
    else
        GameDebug::ShowInstanceNotFoundError<LevelManager>(this);
    if (engine::SceneObject* shownTree = screen.Get()) shownTree->SetActive(false);
}

void ScoreScreen::Update() {
    static const int32_t kEnter = engine::Input::KeyCode("Return");
    // Enter does nothing until the buttons are shown, nor while the focus navigator is.
    if (buttonsShown && engine::Input::KeyWentDown(kEnter) && !FocusNavigator::Shown())
        if (ScoreScreenButtons* b = buttons.Get()) b->MainAction();
}

void ScoreScreen::Show(LevelResult result) {
    // Without a progress manager hasCounter stays false and the numbers stay 0, which tells the
    // text and the bar not to rely on them.
    shown = {result};
    if (TimedModeProgressManager* progress = TimedModeProgressManager::Instance())
        shown = {result,
                 true,
                 progress->StarCount(),
                 progress->Score(),
                 progress->ScoreNeeded(),
                 progress->Progress()};
    // A timeout takes the success wait, so by default only a crash is held back, by 0.5 seconds.
    float wait = result == LevelResult::Crashed ? InitialWaitCrash() : InitialWaitSuccess();
    // The deferred call is not given this object, so it carries a reference and checks that the
    // screen still exists.
    engine::ObjectRef<ScoreScreen> self = *this;
    DeferredFunctions::WaitFor(wait, [self] {
        if (ScoreScreen* screen = self.Get()) screen->StartAnimations();
    });
}

void ScoreScreen::StartAnimations() {
    if (engine::SceneObject* shownTree = screen.Get()) {
        shownTree->SetActive(true);
        shownTree->transform.SetLocalScale({1, 1, 1});
    }
    // The rest of the interface is off only while the icon plays; StartCoreAnimations turns it on
    // again.
    if (engine::SceneObject* other = otherUiParent.Get()) other->SetActive(false);
    FadeInBlur();
    PlayIconAnimation();
}

void ScoreScreen::FadeInBlur() {
    if (BackgroundPanel* panel = blur.Get())
        panel->FadeIn();
    else
        GameDebug::ShowCustomError("No blur script assigned.");
}

void ScoreScreen::PlayIconAnimation() {
    ScoreScreenStartIcon* startIcon = icon.Get();
    if (!startIcon) {
        // With no icon there is no OnCompleted to wait for, so the sequence has to go on from
        // here.
        StartCoreAnimations();
        GameDebug::ShowCustomError("No Icons will be displayed.");
        return;
    }
    if (engine::SceneObject* parent = iconParent.Get()) parent->SetActive(true);
    startIcon->StartAnimation(shown.result);
    startIcon->OnCompleted.Subscribe(*this, [this] {
        if (engine::SceneObject* parent = iconParent.Get()) parent->SetActive(false);
        StartCoreAnimations();
    });
}

void ScoreScreen::StartCoreAnimations() {
    if (engine::SceneObject* other = otherUiParent.Get()) other->SetActive(true);
    if (ScoreScreenBadge* b = badge.Get()) b->PlayAnimation(shown.result);
    if (ScoreScreenText* t = text.Get()) t->Show(shown);
    if (ScoreScreenProgressBar* bar = progressBar.Get()) bar->Show(shown);
    if (buttons) ShowButtonsWithDelay();
    if (stars) ShowStarsWithDelay();
}

void ScoreScreen::ShowButtonsWithDelay() {
    WaitForClassExtension::WaitFor(Object(), "buttons", kWaitButtons, [this] { ShowButtons(); });
}

void ScoreScreen::ShowStarsWithDelay() {
    // By default the stars start 0.75 seconds after the core animations, a quarter of a second
    // behind the buttons. The caller has already checked that stars is set.
    WaitForClassExtension::WaitFor(Object(), "stars", stars->DelaySpawn, [this] { ShowStars(); });
}

void ScoreScreen::ShowButtons() {
    if (ScoreScreenButtons* b = buttons.Get()) b->Show(shown.result);
    // Set after Show, so Enter cannot reach the buttons before they have been set up for this
    // result.
    buttonsShown = true;
}

void ScoreScreen::ShowStars() {
    // Only a win shows its stars: a timeout with two stars counted still passes 0.
    if (ScoreScreenStars* s = stars.Get())
        s->ShowStars(shown.result == LevelResult::Success ? shown.stars : 0);
}

}  // namespace game
