#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/level/SpawnObject.h"

namespace game {

class Vehicle;

// Vehicles that are not part of the puzzle, such as the menu's passing trains.
class ExtraSpawner : public engine::Component {
public:
    std::vector<std::unique_ptr<SpawnObject>> objects;

    engine::Event<Vehicle*> OnVehicleSpawn;
    // Spawns that entry at once, active or not; any other index does nothing.
    void Spawn(int index);

    void Start() override;
    void Update() override;
};

}  // namespace game
