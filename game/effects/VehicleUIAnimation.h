#pragma once

#include <optional>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/effects/CautionEffect.h"
#include "game/effects/DragAnimation.h"
#include "game/effects/StartStopAnimation.h"

namespace game {

class Vehicle;

// On a vehicle's root: the tap, drag and caution icons over it. They stand upright
// at `IconOffset` above the vehicle however it turns.
class VehicleUIAnimation : public engine::Component {
public:
    const engine::Template<engine::SceneObject>* DragAnimatorTemplate = nullptr;
    const engine::Template<engine::SceneObject>* TapAnimatorTemplate = nullptr;
    const engine::Template<engine::SceneObject>* CautionAnimatorTemplate = nullptr;
    engine::Vec3 IconOffset{0, 0.55f, 0};

    // A copy of `icon` under this object, or none.
    engine::SceneObject* SpawnIcon(const engine::Template<engine::SceneObject>* icon);
    StartStopAnimation* Tap() { return tap ? &*tap : nullptr; }
    DragAnimation* Drag() { return drag ? &*drag : nullptr; }
    CautionEffect* Caution() { return caution ? &*caution : nullptr; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::ObjectRef<Vehicle> vehicle;
    std::optional<StartStopAnimation> tap;
    std::optional<DragAnimation> drag;
    std::optional<CautionEffect> caution;
};

}  // namespace game
