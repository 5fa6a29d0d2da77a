/*
 * Rewires a level scene for endless play. MakeChangesToLevel, called from the endless manager's
 * Awake, switches the timed parts off and listens for spawns; each train that spawns is then
 * handed to the manager, and each carriage added to it has its passenger carrier swapped.
 */
#include "game/level/EndlessModeLevelFixer.h"

#include "engine/scene/SceneObject.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/InfiniteVehiclePassengerCarrier.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {

// Runs before any first frame, so the timer and the progress counter never start.
void EndlessModeLevelFixer::MakeChangesToLevel() {
    // The scene may leave these pointers unset; each one is tested and its change skipped.
    if (spawner) {
        spawner->OnEndlessMode = true;
        spawner->OnSpawn.Subscribe(*this, [this](Vehicle* vehicle) { OnTrainSpawn(vehicle); });
    }
    if (progressManager) progressManager->TurnOff();
    if (timerManager) timerManager->TurnOff();
    // Switching off comes first, so an object on both lists ends up active.
    for (const auto& ref : DisableList)
        if (engine::SceneObject* object = ref.Get()) object->SetActive(false);
    for (const auto& ref : ActivateList)
        if (engine::SceneObject* object = ref.Get()) object->SetActive(true);
}

// Carriages are made on the train's first frame; a train whose carriage manager is
// not there yet is caught when it is.
void EndlessModeLevelFixer::OnTrainSpawn(Vehicle* vehicle) {
    auto* train = dynamic_cast<Train*>(vehicle);
    if (!train) return;
    if (EndlessModeLevelManager* manager = EndlessModeLevelManager::Instance())
        manager->AddVehicle(*train);
    // Only `this` is captured, so the copy kept by the later handler stays valid after this method
    // returns.
    auto replaceAll = [this](TrainCarriageManager& carriages) {
        carriages.OnTrainCarriageAdded.Subscribe(
            *this, [this](TrainCarriage* carriage) { ReplacePassengerCarrier(carriage); });
    };
    if (TrainCarriageManager* carriages = train->CarriageManager()) {
        replaceAll(*carriages);
        return;
    }
    // The handler may run after the train is gone, so it holds a ref and asks again instead of
    // keeping the raw pointer.
    engine::ObjectRef<Train> spawned(train);
    train->OnCarriageManagerInitialized.Subscribe(*this, [spawned, replaceAll] {
        if (Train* t = spawned.Get(); t && t->CarriageManager()) replaceAll(*t->CarriageManager());
    });
}

void EndlessModeLevelFixer::ReplacePassengerCarrier(TrainCarriage* carriage) {
    VehiclePassengerCarrier* old = carriage ? carriage->Carrier() : nullptr;
    if (!old) return;
    // The old carrier's capacity is set to zero before the new one joins the same carriage.
    old->SetMaxPassenger(0);
    auto& endless = carriage->Object().AddComponent<InfiniteVehiclePassengerCarrier>();
    endless.SetPassengerEntry(carriage->CarriageIndex == 0);
    endless.CopyProperties(*old);
    // The old carrier is destroyed only after its properties are copied, and the carriage is then
    // pointed at the new one so it does not keep the old pointer.
    engine::SceneObject::Destroy(*old);
    carriage->SetCarrier(&endless);
}

}  // namespace game
