#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class PauseMenuSoundButton;

// The pause menu's show and hide: every panel and button plays its state on the
// menu's events; the button pressed last plays "Clicked" as the menu hides. They play
// in real time, as the menu shows while the game stands still.
class PauseMenuAnimation : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Animator>> animationsToPlay;
    engine::ObjectRef<PauseMenuSoundButton> MusicButton, SoundButton;

    void Start() override;

private:
    void Show();
    void Hide();

    engine::ObjectRef<engine::SceneObject> lastPressed;
};

}  // namespace game
