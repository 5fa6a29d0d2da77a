#pragma once

#include "game/passengers/VehiclePassengerCarrier.h"

namespace game {

// The endless mode's carrier: it never fills up and hands each boarding to the
// endless-mode score instead of counting it.
class InfiniteVehiclePassengerCarrier : public VehiclePassengerCarrier {
public:
    bool AllowPassenger = false;

    void SetPassengerEntry(bool allowEntry) { AllowPassenger = allowEntry; }

    void Init(GameColorType* color) override;
    void Deactivate() override;
    void DelayedUpdate() override;
    void PassengerBoardedOnVehicle(Passenger* passenger) override;
};

}  // namespace game
