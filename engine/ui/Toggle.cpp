/*
 * Flips a flag on a click and shows the checkmark to match, applying it again at Start.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    on = value;
    if (SceneObject* check = Checkmark.Get()) check->SetActive(on);
}

void Toggle::Start() {
    Button::Start();
    SetIsOn(on);
}

void Toggle::Clicked() {
    SetIsOn(!on);
    OnValueChanged.Raise(on);
    Button::Clicked();
}

}  // namespace engine
