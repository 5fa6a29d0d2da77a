/*
 * Opens and closes the list of languages through one canvas group. Show makes it visible and
 * restarts a count, Update allows presses once the count is reached, and Hide takes both back.
 * Until then the click handlers test Interactable and drop the press.
 */
#include "game/ui/LanguageSelectionScreen.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/UIButton.h"

namespace game {

void LanguageSelectionScreen::Awake() {
    if (group) {
        group->Alpha = 0;
        group->BlocksTouches = false;
    }
    MakeInteractable(false);
    if (exitButton)
        exitButton->OnClick.Subscribe(*this, [this] {
            if (Interactable()) Hide();
        });
    for (auto& button : languageButtons)
        if (button)
            button->OnClicked.Subscribe(*this, [this, ref = button] {
                if (!Interactable() || !ref) return;
                ref->ChangeLanguage();
                // Repaints the whole list, since the button of the former language has to lose its
                // mark.
                Refresh();
            });
}

bool LanguageSelectionScreen::Interactable() const {
    return group && group->Interactable;
}

void LanguageSelectionScreen::Show() {
    if (!group) return;
    shown = true;
    shownFor = 0;
    group->Alpha = 1;
    // Touches are blocked at once, ahead of the list taking any itself.
    group->BlocksTouches = true;
    Refresh();
    if (homeButton) homeButton->FadeOut();
    if (cameraMovement) cameraMovement->Active = false;
}

void LanguageSelectionScreen::Hide() {
    // Must come before MakeInteractable, which reads it to give the camera back.
    shown = false;
    MakeInteractable(false);
    if (group) {
        group->Alpha = 0;
        group->BlocksTouches = false;
    }
    if (homeButton) homeButton->FadeIn();
}

// Real time: the list opens the same way whatever the game's clock does.
void LanguageSelectionScreen::Update() {
    if (!shown || Interactable()) return;
    shownFor += engine::Time::UnscaledDeltaTime();
    if (shownFor >= kInteractableAfter) MakeInteractable(true);
}

void LanguageSelectionScreen::MakeInteractable(bool value) {
    if (group) group->Interactable = value;
    if (cameraMovement) cameraMovement->Active = !shown;
}

void LanguageSelectionScreen::Refresh() {
    for (auto& button : languageButtons)
        if (button) button->UpdateSprite();
}

}  // namespace game
