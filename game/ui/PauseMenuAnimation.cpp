/*
 * Plays the pause menu's animations when PauseMenu, expected on the same object, raises its show
 * and hide events. Start wires everything; between the events only the last pressed object is
 * remembered, for Hide to use.
 */
#include "game/ui/PauseMenuAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameDebug.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PauseMenuSoundButton.h"

namespace game {

void PauseMenuAnimation::Start() {
    PauseMenu* menu = Object().GetComponent<PauseMenu>();
    if (!menu) {
        GameDebug::ShowComponentNotFoundError<PauseMenu>(this);
        return;
    }
    menu->OnMenuShow.Subscribe(*this, [this] { Show(); });
    menu->OnMenuHide.Subscribe(*this, [this] { Hide(); });
    menu->OnButtonPressed.Subscribe(
        *this, [this](engine::SceneObject& pressed) { lastPressed = pressed; });
    // The two switches share one class, and this function tells each which volume to watch. Until
    // it is set, IsMute answers false.
    if (PauseMenuSoundButton* music = MusicButton.Get())
        music->CheckSoundMutedFunc = [] { return SoundManager::GlobalMusicVolume() == 0; };
    if (PauseMenuSoundButton* sound = SoundButton.Get())
        sound->CheckSoundMutedFunc = [] { return SoundManager::GlobalSoundVolume() == 0; };
    for (auto& a : animationsToPlay)
        if (a) a->Clock = engine::TweenClock::Real;
}

void PauseMenuAnimation::Show() {
    for (auto& a : animationsToPlay)
        if (a) a->Play("Spawn");
    for (PauseMenuSoundButton* b : {MusicButton.Get(), SoundButton.Get()})
        if (b) b->PlaySpawn();
}

void PauseMenuAnimation::Hide() {
    engine::SceneObject* pressed = lastPressed.Get();
    // After a press of resume, its animator plays "Clicked" and the others "Hide". With no press
    // so far, pressed is null, nothing matches and all play "Hide".
    for (auto& a : animationsToPlay)
        if (a) a->Play(&a->Object() == pressed ? "Clicked" : "Hide");
    for (PauseMenuSoundButton* b : {MusicButton.Get(), SoundButton.Get()})
        if (b) b->PlayDeSpawn();
}

}  // namespace game
