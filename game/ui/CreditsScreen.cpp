/*
 * Shows and hides the credits through their canvas group, leaving the objects active. The home
 * button fades opposite to the panel; the hiding done at the start leaves it alone.
 */
#include "game/ui/CreditsScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIButton.h"

namespace game {

void CreditsScreen::Awake() {
    SetShown(false);
    if (exitButton)
        exitButton->OnClick.Subscribe(*this, [this] {
            // A click raised while the panel is hidden must not fade the home button in.
            if (group && group->Interactable) Hide();
        });
}

void CreditsScreen::Show() {
    SetShown(true);
    if (homeButton) homeButton->FadeOut();
}

void CreditsScreen::Hide() {
    SetShown(false);
    if (homeButton) homeButton->FadeIn();
}

void CreditsScreen::SetShown(bool value) {
    shown = value;
    if (!group) return;
    group->Alpha = value ? 1 : 0;
    group->Interactable = value;
    group->BlocksTouches = value;
}

}  // namespace game
