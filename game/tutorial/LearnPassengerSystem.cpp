/*
 * Runs the step in which passengers are picked up. Begin limits the carriages and listens to the
 * train's path queue; the first completed track spawns the station, and that station's emptying
 * ends the step. Meanwhile pathCreatedCount, raised by PathAdded, decides whether the hand that
 * shows the drag is still needed. Finish removes what is left of the subscriptions.
 */
#include "game/tutorial/LearnPassengerSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStationSpawner.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialVehicleEffects.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

// The tutorial level has only the tutorial's station.
void LearnPassengerSystem::Prepare(TutorialManager& manager) {
    // Runs for each step while the manager wakes, long before this step begins, so the normal
    // spawner is already off during the earlier steps.
    TutorialState::Prepare(manager);
    if (StationSpawner* spawner = manager.NormalStationSpawner.Get()) spawner->SetEnabled(false);
}

void LearnPassengerSystem::Begin(TutorialManager& manager) {
    TutorialState::Begin(manager);
    Vehicle* vehicle = manager.GetVehicle();
    if (TutorialUI* ui = manager.UI.Get()) ui->ShowNext();
    // Reset before subscribing, so that only tracks added during this step count.
    pathCreatedCount = 0;
    if (!vehicle) return;
    // The limit stays after this step, and FinishTutorial measures a full carriage against it.
    for (VehiclePassengerCarrier* carrier :
         vehicle->Object().GetComponentsInChildren<VehiclePassengerCarrier>())
        carrier->SetMaxPassenger(kCarrierCapacity);
    pathQueue = vehicle->Object().GetComponent<VehiclePathQueue>();
    if (VehiclePathQueue* queue = pathQueue.Get()) {
        completed = queue->OnPathCompleted().Subscribe(manager, [this](Path*) { PathCompleted(); });
        added = queue->OnPathAdded().Subscribe(manager, [this](Path*) { PathAdded(); });
    }
}

// The first track finished since the step began.
void LearnPassengerSystem::PathCompleted() {
    // Dropped at once, so later tracks do not spawn a second station.
    if (VehiclePathQueue* queue = pathQueue.Get()) queue->OnPathCompleted().Unsubscribe(completed);
    TutorialStationSpawner* spawner = Manager->StationSpawnerOfTutorial.Get();
    Station* station = spawner ? spawner->SpawnStationOnPath() : nullptr;
    if (station) {
        tutorialStation = station;
        emptied = station->OnStationEmpty.Subscribe(*Manager, [this] { Finish(); });
    }
    // A player who has already connected a route has a count of 2 and needs no hand; at 0 or 1 it
    // is shown.
    if (pathCreatedCount < 2)
        if (TutorialVehicleEffects* effects = Manager->Effects.Get())
            effects->PlayDragDownAnimation(Manager->GetVehicle());
}

// One connection adds two tracks: the connector and its target.
void LearnPassengerSystem::PathAdded() {
    // The first track of a connection makes the count 1 and leaves the hand; the second makes it 2
    // and stops it.
    if (++pathCreatedCount > 1)
        if (TutorialVehicleEffects* effects = Manager->Effects.Get())
            effects->StopDragDownAnimation();
}

void LearnPassengerSystem::Finish() {
    if (Station* station = tutorialStation.Get()) station->OnStationEmpty.Unsubscribe(emptied);
    if (VehiclePathQueue* queue = pathQueue.Get()) {
        queue->OnPathAdded().Unsubscribe(added);
        // PathCompleted has normally dropped this one already; it still matters if the step
        // finishes before a track was completed.
        queue->OnPathCompleted().Unsubscribe(completed);
    }
    // A hand still shown would otherwise stay for the rest of the level.
    if (TutorialVehicleEffects* effects = Manager->Effects.Get()) effects->StopDragDownAnimation();
    TutorialState::Finish();
}

}  // namespace game
