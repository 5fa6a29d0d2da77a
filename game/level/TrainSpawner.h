#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/Range.h"
#include "game/core/Singleton.h"

namespace game {

class Path;
class Train;
class Vehicle;

// Creates the level's trains, one per active group in list order, with a random
// pause after each, and wires each into the level.
class TrainSpawner : public Singleton<TrainSpawner> {
public:
    enum class SpawnFrom : int32_t { Start = 0, End = 1, Both = 2 };

    struct TrainPathGroup {
        bool Active = true;
        const engine::Template<Train>* vehicle = nullptr;
        engine::ObjectRef<Path> path;
        SpawnFrom spawnFrom = SpawnFrom::Start;
        int CarriageCount = 0;
        int EndlessModeCarriageCount = 0;
    };

    std::vector<TrainPathGroup> spawnList;
    Range SpawnTimeDelay{2, 4};
    bool OnEndlessMode = false;

    engine::Event<Vehicle*> OnSpawn;
    // Every train made so far, in order; those destroyed read as none.
    const std::vector<engine::ObjectRef<Train>>& Spawned() const { return spawned; }

    void Start() override;

private:
    static engine::Routine SpawnWithPause(engine::ObjectRef<TrainSpawner> self);
    Train* CreateVehicleObject(const TrainPathGroup& group);

    engine::RoutineId spawning = 0;
    std::vector<engine::ObjectRef<Train>> spawned;
};

}  // namespace game
