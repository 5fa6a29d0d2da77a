/*
 * Runs the play button of a level card: it opens the card's level or the tutorial, and pulses now
 * and then while its card is selected. Init must run first, as it finds the button, animator and
 * list.
 */
#include "game/ui/PlayButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneLoader.h"
#include "game/ui/ListItem.h"
#include "game/ui/ScrollList.h"

namespace game {

void PlayButton::Init() {
    if (!button) button = Object().GetComponent<engine::Button>();
    animator = Object().GetComponent<engine::Animator>();
    if (item) scrollList = item->List;
    // Init may be called again; a second subscription would load the level twice per click.
    if (button && !subscribed) {
        button->OnClick.Subscribe(*this, [this] { OnClickPlay(); });
        subscribed = true;
    }
}

void PlayButton::SetLocked(bool value) {
    locked = value;
    if (button) button->Interactable = !locked;
}

// The pulse comes back only while the list rests, and only on the card in the middle.
void PlayButton::Update() {
    if (locked || !animator || !scrollList || !item) return;
    sincePulse += engine::Time::UnscaledDeltaTime();
    // sincePulse keeps growing while the pulse is held back, so a card that settles in the middle
    // after a long wait pulses at once.
    if (sincePulse < pulseEvery || scrollList->IsMoving() ||
        scrollList->SelectedIndex() != item->ListIndex)
        return;
    sincePulse = 0;
    animator->SetTrigger(kPlayAnimation);
}

void PlayButton::OnClickPlay() {
    if (locked || !item) return;
    if (item->IsTutorial)
        LevelTransition::LoadScene(SceneLoader::kTutorialIndex);
    else
        LevelTransition::LoadLevel(item->Index);
}

}  // namespace game
