#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "game/core/LevelState.h"
#include "game/core/Singleton.h"

namespace game {

class Vehicle;

// One attempt at a level: the one place where the goal, a crash or the end of time
// become the level's end. Lower layers see it as the LevelState.
class LevelManager : public Singleton<LevelManager, LevelState> {
public:
    // Only the first crash of a level is reported.
    void VehicleCrashed(Vehicle& crashedVehicle);
    // What ended the level, before the endless mode delivers it as a success.
    std::optional<LevelResult> Cause() const { return cause; }

    engine::Event<Vehicle*> OnAnyVehicleCrashed;
    // Outlives every level, for listeners that do too.
    static engine::Event<LevelResult>& OnLevelOverPersistent() { return onLevelOverPersistent; }
    static void ResetPersistentEvents();

    void Start() override;
    void OnDestroy() override;

protected:
    // In the endless mode every end is a success.
    virtual void LevelOver(LevelResult levelResult);

private:
    void LevelGoalReached();
    void Timeout();

    std::optional<LevelResult> cause;
    static inline engine::Event<LevelResult> onLevelOverPersistent;
};

}  // namespace game
