/*
 * Ties a button's click to a vibration of the chosen `Type`; without a button on the object it
 * does nothing.
 */
#include "game/audio/VibrateOnButtonPress.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

void VibrateOnButtonPress::Start() {
    if (auto* button = Object().GetComponent<engine::Button>())
        button->OnClick.Subscribe(*this, [this] { VibrationManager::Vibrate(Type); });
}

}  // namespace game
