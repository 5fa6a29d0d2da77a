/*
 * Keeps the selected level in a static and in the local save, and ties the card list to the
 * camera, gestures, arrows and keys. Awake loads the remembered level before Start selects its
 * card. Home button, right swipe and left arrow lead to the same camera move. The camera's own
 * events, not the clicks, then switch interaction and fade the buttons.
 */
#include "game/ui/LevelSelectScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameModeManager.h"
#include "game/level/SceneLoader.h"
#include "game/save/SaveManager.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/ListItemSettings.h"
#include "game/ui/PlayButton.h"
#include "game/ui/ScrollList.h"
#include "game/ui/UIButton.h"

namespace game {

void LevelSelectScreen::ViewLevelSelect() {
    SceneLoader::ViewLevelSelect();
}

void LevelSelectScreen::SetSelectedLevel(int levelIndex) {
    selectedLevel = levelIndex;
    // Saved at once, because the next Awake overwrites the static with the saved value.
    SaveManager::SaveLocal(SAVE_CODE, levelIndex);
}

void LevelSelectScreen::Awake() {
    BaseUIScreen::Awake();
    if (homeButton)
        homeButton->OnClick.Subscribe(*this,
                                      [this] { IfActivePerformAction([this] { OnClickHome(); }); });
    // With nothing saved the choice is card 1, the first level, as card 0 is the tutorial.
    selectedLevel = SaveManager::LoadLocal(SAVE_CODE, 1);
}

void LevelSelectScreen::Start() {
    if (list) list->SelectItem(selectedLevel);
    if (startHere && cameraMovement) cameraMovement->QuickMoveToLevelSelectScreen();
}

void LevelSelectScreen::LateUpdate() {
    if (!list) return;
    for (size_t i = 0; i < list->cards.size(); ++i) {
        engine::RectTransform* card = list->cards[i].Get();
        auto* settings = card ? card->Object().GetComponent<ListItemSettings>() : nullptr;
        if (!settings) continue;
        // Set anew every frame on both play buttons of each card, so the flag follows the
        // selection without an event, and the button of the other mode is already right when the
        // mode changes.
        bool selected = static_cast<int>(i) == list->SelectedIndex();
        for (PlayButton* play :
             {settings->timedPlayButton.Get(), settings->endlessPlayButton.Get()})
            if (engine::Button* b = play ? play->button.Get() : nullptr) b->FocusFirst = selected;
    }
}

void LevelSelectScreen::AddCameraEvent() {
    cameraMovement->OnLevelSelect.Subscribe(*this, [this] {
        MakeInteractable();
        // The sides are chosen before the fade-in below; this screen leads only to the left, back
        // to the main menu.
        if (arrows) arrows->ShowSides(true, false);
        if (homeButton) homeButton->FadeIn();
        if (arrows) arrows->FadeIn();
    });
    cameraMovement->OnLeavingLevelSelect.Subscribe(*this, [this] {
        DisableInteractable();
        if (homeButton) homeButton->FadeOut();
        if (arrows) arrows->FadeOut();
    });
}

void LevelSelectScreen::AddGestureEvent() {
    gesture->OnSwipeRight.Subscribe(*this,
                                    [this] { IfActivePerformAction([this] { OnClickHome(); }); });
}

void LevelSelectScreen::AddArrowsEvent() {
    arrows->OnLeftArrowClicked.Subscribe(
        *this, [this] { IfActivePerformAction([this] { OnClickHome(); }); });
}

void LevelSelectScreen::OnClickHome() {
    if (cameraMovement) cameraMovement->MoveToMainScreen();
}

// Ends in the play button's own click handler, so a key press takes the same path as the button.
// The game mode picks which of the card's two buttons that is.
void LevelSelectScreen::PlaySelected() {
    if (!Interactable() || !list) return;
    int index = list->SelectedIndex();
    // An empty list has no valid index, whatever the list reports as selected; with 6 cards only 0
    // to 5 pass.
    if (index < 0 || index >= static_cast<int>(list->cards.size())) return;
    engine::RectTransform* card = list->cards[static_cast<size_t>(index)].Get();
    ListItemSettings* settings = card ? card->Object().GetComponent<ListItemSettings>() : nullptr;
    if (!settings) return;
    bool timed = GameModeManager::CurrentGameMode() == GameMode::Timed;
    PlayButton* play = timed ? settings->timedPlayButton.Get() : settings->endlessPlayButton.Get();
    if (play) play->OnClickPlay();
}

void LevelSelectScreen::Step(int cards) {
    // The range is left to SelectItem: from card 0 a step of -1 asks for -1.
    if (Interactable() && list) list->SelectItem(list->SelectedIndex() + cards);
}

}  // namespace game
