#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class CarriageFill;
class TrainCarriage;
class VehiclePassengerCarrier;

// Drives a carriage's gauge from its carrier. It reads the carrier through the
// carriage each frame, since the endless mode puts in a carrier of its own.
class CarriageFillUpdater : public engine::Component {
public:
    CarriageFill* fillEffect = nullptr;

    VehiclePassengerCarrier* Carrier() const { return carrier.Get(); }

    void Start() override;
    void Update() override;

private:
    VehiclePassengerCarrier* CurrentCarrier() const;
    void Follow(VehiclePassengerCarrier* now);
    void Refresh();

    engine::ObjectRef<TrainCarriage> carriage;
    engine::ObjectRef<VehiclePassengerCarrier> carrier;
    engine::SubscriptionId boardedSubscription = 0;
    engine::SubscriptionId fullSubscription = 0;
};

}  // namespace game
