#include "game/ui/PauseMenuSoundButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void PauseMenuSoundButton::Start() {
    animator = Object().GetComponent<engine::Animator>();
    image = Object().GetComponent<engine::Image>();
    // It plays while the game is paused.
    if (engine::Animator* a = animator.Get()) a->Clock = engine::TweenClock::Real;
    if (auto* button = Object().GetComponent<engine::Button>())
        button->OnClick.Subscribe(*this, [this] { ChangeSprite(); });
    ChangeSprite();
}

// The picture is the switch's state, so every state starts from it.
void PauseMenuSoundButton::PlaySpawn() {
    ChangeSprite();
    if (engine::Animator* a = animator.Get()) a->Play(IsMute() ? kMute : kOn);
}

void PauseMenuSoundButton::PlayDeSpawn() {
    ChangeSprite();
    if (engine::Animator* a = animator.Get()) a->Play(IsMute() ? kMuteReverse : kOnReverse);
}

void PauseMenuSoundButton::ChangeSprite() {
    if (engine::Image* shown = image.Get()) shown->Art = IsMute() ? Sprite_Mute : Sprite_On;
}

}  // namespace game
