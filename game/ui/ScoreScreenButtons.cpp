/*
 * Hides its child buttons until Show turns them on, then leaves the next-level button usable only
 * after a win with the next level open. Clicks and MainAction end in the same handlers, which pass
 * the scene change to LevelTransition.
 */
#include "game/ui/ScoreScreenButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ColorHelper.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneLoader.h"
#include "game/save/LevelUnlockedChecker.h"

namespace game {

void ScoreScreenButtons::Awake() {
    // Only the children are switched off, not the object that carries this component.
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
}

void ScoreScreenButtons::Start() {
    if (engine::Button* b = restartButton.Get())
        b->OnClick.Subscribe(*this, [this] { RestartButtonDown(); });
    if (engine::Button* b = homeButton.Get())
        b->OnClick.Subscribe(*this, [this] { HomeButtonDown(); });
    if (engine::Button* b = nextLevelButton.Get())
        b->OnClick.Subscribe(*this, [this] { NextLevelDown(); });
}

void ScoreScreenButtons::Show(LevelResult result) {
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(true);
    if (!nextLevelButton) return;
    // The last-scene test comes first, so the unlock check is never asked about a level past the
    // end. At index 4 of a longer list it asks about index 5.
    bool nextOpen = SceneLoader::IsLastScene() || LevelUnlockedChecker::LevelUnlockedInTimedMode(
                                                      SceneLoader::CurrentLevelIndex() + 1);
    if (result != LevelResult::Success || !nextOpen) DeactivateNextLevelButton();
}

void ScoreScreenButtons::DeactivateNextLevelButton() {
    engine::Button* next = nextLevelButton.Get();
    if (!next) return;
    // The button stays in place but dimmed, and this flag is also what MainAction reads to tell
    // that next level is not offered.
    next->Interactable = false;
    if (auto* image = next->Object().GetComponent<engine::Image>())
        image->Color = ColorHelper::SetAlpha(image->Color, disabledButtonAlpha);
}

void ScoreScreenButtons::MainAction() {
    engine::Button* next = nextLevelButton.Get();
    // A missing, hidden or disabled next button sends Enter to restart, as after a crash.
    if (next && next->Object().ActiveInHierarchy() && next->Interactable)
        NextLevelDown();
    else
        RestartButtonDown();
}

// Each goes through the transition, which leaves the level first and refuses a
// second change while one runs.
void ScoreScreenButtons::RestartButtonDown() {
    LevelTransition::LoadCurrentLevel();
}

// Until the level list exists, the main menu stands for it.
void ScoreScreenButtons::HomeButtonDown() {
    LevelTransition::LoadLevelSelect();
}

void ScoreScreenButtons::NextLevelDown() {
    // The last level has nothing after it, so it leads to the main menu.
    if (SceneLoader::IsLastScene())
        LevelTransition::LoadMainMenu();
    else
        LevelTransition::LoadNextLevel();
}

}  // namespace game
