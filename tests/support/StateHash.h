#pragma once

#include <bit>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriageManager.h"

namespace testing_support {

// FNV-1a over the exact bits of what a player could see differ: where every engine
// and carriage is and how it is turned, whether it moves, who rides, who waits, the
// score. Two runs that hash alike every few steps played the same game.
class StateHash {
public:
    static uint64_t OfLevel() {
        StateHash hash;
        if (game::TrainSpawner* spawner = game::TrainSpawner::Instance())
            for (const auto& ref : spawner->Spawned())
                if (game::Train* train = ref.Get()) hash.AddTrain(*train);
        if (game::StationSpawner* stations = game::StationSpawner::Instance())
            for (game::Station* station : stations->Stations())
                hash.Add(station->PassengersCount());
        if (auto* progress = game::TimedModeProgressManager::Instance())
            hash.Add(progress->Score());
        return hash.value;
    }

private:
    void Add(uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(int v) { Add(static_cast<uint32_t>(v)); }
    void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
    void AddObject(const engine::SceneObject& object) {
        engine::Vec3 at = object.transform.Position();
        Add(at.x);
        Add(at.y);
        Add(object.transform.Rotation().z);
    }
    void AddTrain(game::Train& train) {
        AddObject(train.Object());
        Add(train.IsMoving() ? 1 : 0);
        if (game::TrainCarriageManager* carriages = train.CarriageManager())
            for (int i = 0; i < carriages->CarriageCount(); ++i) {
                AddObject(carriages->GetCarriage(i)->Object());
                Add(carriages->GetCarriage(i)->TotalPassenger());
            }
    }

    uint64_t value = 14695981039346656037ull;
};

}  // namespace testing_support
