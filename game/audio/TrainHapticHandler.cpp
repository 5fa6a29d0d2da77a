#include "game/audio/TrainHapticHandler.h"

#include "game/audio/VibrationManager.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriageManager.h"

namespace game {

void TrainHapticHandler::AddEvents() {
    VehicleHapticHandler::AddEvents();
    auto* train = dynamic_cast<Train*>(GetVehicle());
    TrainCarriageManager* manager = train ? train->CarriageManager() : nullptr;
    if (!Enabled() || !manager) return;
    // Each carriage once: those there now, then each one as it is added.
    for (int i = 0; i < manager->CarriageCount(); ++i) WatchCarriage(*manager->GetCarriage(i));
    manager->OnTrainCarriageAdded.Subscribe(
        *this, [this](TrainCarriage* added) { WatchCarriage(*added); });
    manager->OnAllCarriagesFull.Subscribe(*this, [] { VibrationManager::VibrateHeavy(); });
}

void TrainHapticHandler::WatchCarriage(TrainCarriage& carriage) {
    carriage.OnCarriageFull.Subscribe(*this, [this](TrainCarriage* full) {
        auto* train = dynamic_cast<Train*>(GetVehicle());
        TrainCarriageManager* manager = train ? train->CarriageManager() : nullptr;
        // Which is last is decided now: the heavy tap stands for the last one.
        if (manager && full != manager->GetLastCarriage()) VibrationManager::VibrateLight();
    });
}

}  // namespace game
