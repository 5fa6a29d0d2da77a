#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

class VehicleMovement;
class VehiclePassengerCarrier;

// One carriage behind a train's engine. Carriages fill with passengers one at a time,
// front to back.
class TrainCarriage : public engine::Component {
public:
    void Init(int carriageIndex, bool isLast) {
        CarriageIndex = carriageIndex;
        IsLast = isLast;
    }
    VehicleMovement* Movement() const { return movement; }

    // Takes passengers of its train's colour until full; only one carriage of a train
    // does at a time.
    void StartTakingPassengers();
    void StopPassengerEntry();
    VehiclePassengerCarrier* Carrier() const { return carrier; }
    // Another carrier takes this one's place (the endless mode's).
    void SetCarrier(VehiclePassengerCarrier* value) { carrier = value; }
    int MaxPassengerCapacity() const;
    int TotalPassenger() const;

    engine::Event<TrainCarriage*> OnCarriageFull;
    int CarriageIndex = 0;
    bool IsLast = false;

    void Awake() override;
    void Start() override;

private:
    VehicleMovement* movement = nullptr;
    VehiclePassengerCarrier* carrier = nullptr;
    bool subscribed = false;
};

}  // namespace game
