#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

class VehicleMovement;

// One carriage behind a train's engine. Carriages fill with passengers one at a time,
// front to back.
class TrainCarriage : public engine::Component {
public:
    void Init(int carriageIndex, bool isLast) {
        CarriageIndex = carriageIndex;
        IsLast = isLast;
    }
    VehicleMovement* Movement() const { return movement; }

    // Boarding arrives with the passenger carriers; until then a carriage takes nobody.
    void StartTakingPassengers() {}
    void StopPassengerEntry() {}

    engine::Event<TrainCarriage*> OnCarriageFull;
    int CarriageIndex = 0;
    bool IsLast = false;

    void Awake() override;

private:
    VehicleMovement* movement = nullptr;
};

}  // namespace game
