#pragma once

#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class VehicleUIAnimation;

// The warning over a vehicle while another one stands in its way: ahead on its track,
// or across the route being dragged from it.
class CautionEffect {
public:
    explicit CautionEffect(VehicleUIAnimation& vehicleUI);
    bool Active() const { return active; }
    bool Showing() const { return detected || routeBlocked; }
    engine::SceneObject* Icon() const { return cautionObject.Get(); }
    void SetRouteBlocked(bool blocked);

private:
    void Set(bool& flag, bool value);

    engine::ObjectRef<engine::SceneObject> cautionObject;
    engine::ObjectRef<engine::Animator> animator;
    bool active = false;
    bool detected = false;
    bool routeBlocked = false;
};

}  // namespace game
