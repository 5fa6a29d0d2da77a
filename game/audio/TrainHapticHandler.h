#pragma once

#include "game/audio/VehicleHapticHandler.h"

namespace game {

class TrainCarriage;

// Also a light tap for each carriage that fills but the last, and a heavy one when
// the whole train is full.
class TrainHapticHandler : public VehicleHapticHandler {
protected:
    void AddEvents() override;

private:
    void WatchCarriage(TrainCarriage& carriage);
};

}  // namespace game
