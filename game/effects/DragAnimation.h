#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class PathConnector;
class Vehicle;
class VehicleUIAnimation;

// The icon at the vehicle while a route is dragged from it: "Hold" while the finger
// is down, "Success" when the route is built, "Release" when the connector goes.
class DragAnimation {
public:
    DragAnimation(VehicleUIAnimation& vehicleUI, Vehicle* vehicle);
    bool Playing() const { return animationPlaying; }
    engine::SceneObject* Icon() const { return dragObject.Get(); }
    PathConnector* Connector() const;

private:
    void NewConnector(PathConnector& connector);
    void Release();
    void Success();
    void Forget();

    VehicleUIAnimation& vehicleUI;
    engine::ObjectRef<engine::SceneObject> dragObject;
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<PathConnector> connector;
    engine::SubscriptionId deleteSubscription = 0;
    engine::SubscriptionId connectedSubscription = 0;
    bool animationPlaying = false;
};

}  // namespace game
