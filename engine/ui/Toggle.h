#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine {

// A button that flips between on and off; its checkmark element shows while on.
class Toggle : public Button {
public:
    ObjectRef<SceneObject> Checkmark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    // Without the event (a screen showing a stored setting).
    void SetIsOn(bool value);

    void Start() override;

protected:
    void Clicked() override;

private:
    bool on = false;
};

}  // namespace engine
