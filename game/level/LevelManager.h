#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "game/core/Singleton.h"
#include "game/level/LevelResult.h"

namespace game {

class Vehicle;

// One attempt at a level: whether it is still being played, and the one place where
// the goal, a crash or the end of time become the level's end.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* kLastPlayedLevelCode = "lastPlayedLevel";

    // Off for a level file played in no level's slot: such a run changes no saved value.
    bool KeepsRecords = true;

    bool LevelActive() const { return levelActive; }
    // The result delivered by LevelOver, none while the level runs.
    std::optional<LevelResult> Result() const { return result; }

    // Only the first crash of a level is reported.
    void VehicleCrashed(Vehicle& crashedVehicle);
    // The player is leaving: nothing may end the level any more.
    void LeavingLevel() { levelActive = false; }

    engine::Event<Vehicle*> OnAnyVehicleCrashed;
    engine::Event<LevelResult> OnLevelOver;
    // Outlives every level, for listeners that do too.
    static engine::Event<LevelResult>& OnLevelOverPersistent() { return onLevelOverPersistent; }

    void Start() override;
    void OnDestroy() override;

protected:
    // In the endless mode every end is a success.
    virtual void LevelOver(LevelResult levelResult);

private:
    void LevelGoalReached();
    void Timeout();

    bool levelActive = true;
    std::optional<LevelResult> result;
    static inline engine::Event<LevelResult> onLevelOverPersistent;
};

}  // namespace game
