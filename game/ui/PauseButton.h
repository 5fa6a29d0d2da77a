#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
}

namespace game {

// Pauses and resumes the level. After each press the button rests until the menu's
// show or hide has played, and Space or P go through the same button and its rest.
// Losing the window's focus pauses a running level (never resumes one).
class PauseButton : public engine::Component {
public:
    engine::ObjectRef<engine::Button> button;
    float PauseAnimDuration = 0.5f;
    float UnpauseAnimDuration = 0.5f;

    // Toggles the pause; a level that is over, or one being left, is not paused.
    void PressedPauseButton();

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Rest();
};

}  // namespace game
