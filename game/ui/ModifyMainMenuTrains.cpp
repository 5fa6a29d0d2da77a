/*
 * Sets the passenger limit to 0 on each vehicle the spawner reports and, for trains, on the
 * carriages as well. The work hangs on two events: the spawn, and then every carriage added to
 * that train.
 */
#include "game/ui/ModifyMainMenuTrains.h"

#include "engine/scene/SceneObject.h"
#include "game/level/ExtraSpawner.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {

void ModifyMainMenuTrains::Awake() {
    if (!spawner) return;
    spawner->OnVehicleSpawn.Subscribe(*this, [this](Vehicle* vehicle) {
        if (!vehicle) return;
        if (auto* train = dynamic_cast<Train*>(vehicle)) {
            // The handler keeps a reference that can be tested, not the bare pointer, so a train
            // that is gone is skipped.
            engine::ObjectRef<Train> ref = train;
            train->OnCarriageAdded.Subscribe(*this, [ref] {
                if (ref) Fill(*ref);
            });
        }
        // Covers what exists at the spawn. A later carriage makes the handler go over the whole
        // train again, which is harmless as it sets the same 0.
        Fill(*vehicle);
    });
}

namespace {

void FillObject(engine::SceneObject& object) {
    for (VehiclePassengerCarrier* carrier :
         object.GetComponentsInChildren<VehiclePassengerCarrier>())
        carrier->SetMaxPassenger(0);
}

}  // namespace

// Carriages are objects of their own, reached through the train.
void ModifyMainMenuTrains::Fill(Vehicle& vehicle) {
    FillObject(vehicle.Object());
    auto* train = dynamic_cast<Train*>(&vehicle);
    TrainCarriageManager* carriages = train ? train->CarriageManager() : nullptr;
    if (!carriages) return;
    for (int i = 0; i < carriages->CarriageCount(); ++i)
        if (TrainCarriage* carriage = carriages->GetCarriage(i)) FillObject(carriage->Object());
}

}  // namespace game
