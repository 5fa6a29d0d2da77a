/*
 * Links one carriage's passenger carrier to the train and the level. When its turn comes the
 * carriage gives the carrier the train's colour, passes each boarding on to the level, and reports
 * itself when full. The manager then closes it and starts the next; the end of the level closes it
 * too.
 */
#include "game/vehicles/TrainCarriage.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void TrainCarriage::Awake() {
    movement = Object().GetComponent<VehicleMovement>();
    carrier = Object().GetComponent<VehiclePassengerCarrier>();
    // A missing carrier is not reported: such a carriage counts as having no capacity and no
    // passengers.
    if (!movement) GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
}

void TrainCarriage::Start() {
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { StopPassengerEntry(); });
}

int TrainCarriage::MaxPassengerCapacity() const {
    return carrier ? carrier->MaxPassenger() : 0;
}
int TrainCarriage::TotalPassenger() const {
    return carrier ? carrier->PassengerOnBoard() : 0;
}

void TrainCarriage::StartTakingPassengers() {
    // The colour belongs to the train, so the search begins at the parent and not at the carriage
    // itself.
    GameColorType* color =
        Object().Parent() ? Object().Parent()->GetComponentInParent<GameColorType>() : nullptr;
    if (!movement || !color || !carrier) return;
    // Subscribes once however often this is called, or each boarding would be counted twice. A
    // replacement carrier must therefore be set before the first call.
    if (!subscribed) {
        carrier->OnPassengerBoarded.Subscribe(*this, [](Passenger*) {
            if (LevelState* level = LevelState::Instance()) level->OnPassengerBoarded.Raise();
        });
        carrier->OnCarrierFull.Subscribe(*this, [this] { OnCarriageFull.Raise(this); });
        subscribed = true;
    }
    // Comes after the subscriptions, so events raised while the carrier starts up are heard.
    carrier->Init(color);
}

void TrainCarriage::StopPassengerEntry() {
    if (carrier) carrier->Deactivate();
}

}  // namespace game
