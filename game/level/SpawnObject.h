#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/Range.h"
#include "game/track/Direction.h"

namespace game {

class Path;
class Vehicle;

// One decorative vehicle source of an ExtraSpawner: a random template on a fixed
// track after a random time, once or again and again.
class SpawnObject {
public:
    std::string name = "Extra";
    // Any vehicle's template: a train's as well as a plain vehicle's.
    std::vector<const engine::TemplateBase*> templates;
    engine::ObjectRef<Path> path;
    Direction direction = Direction::Forward;
    Range time;
    bool SpawnAtStart = true;
    bool repeating = false;
    bool overrideSpeed = false;
    float speed = 0;
    bool Active = true;
    int carriages = -1;  // a train's carriage count; -1 keeps its template's

    engine::Event<Vehicle*> OnSpawn;

    void StartEntry();
    void Tick();
    void SpawnNow();

private:
    void Instantiate();

    float currentTime = 0;
    float spawnTime = 0;
};

}  // namespace game
