#include "game/passengers/InfiniteVehiclePassengerCarrier.h"

#include "game/core/LevelState.h"

namespace game {

void InfiniteVehiclePassengerCarrier::Init(GameColorType* color) {
    DelayedUpdatedWait = 0.05f;
    VehiclePassengerCarrier::Init(color);
    SetMaxPassenger(0);
}

// The first carriage keeps taking passengers for as long as the level runs.
void InfiniteVehiclePassengerCarrier::Deactivate() {
    LevelState* level = LevelState::Instance();
    if (!AllowPassenger || (level && !level->LevelActive())) VehiclePassengerCarrier::Deactivate();
}

void InfiniteVehiclePassengerCarrier::DelayedUpdate() {
    SearchForPassengers();
}

// Not counted here: the carriage announces the boarding to the level, whose endless
// manager keeps the score.
void InfiniteVehiclePassengerCarrier::PassengerBoardedOnVehicle(Passenger* passenger) {
    OnPassengerBoarded.Raise(passenger);
}

}  // namespace game
