/*
 * Runs one entry's countdown and places its vehicle on the track. StartEntry spawns at once or
 * draws the first delay; Tick adds frame time until the delay is reached, then SpawnNow creates
 * the vehicle and either draws a new delay or retires the entry.
 */
#include "game/level/SpawnObject.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/RotationHelper.h"
#include "game/core/SpawnManager.h"
#include "game/track/Path.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void SpawnObject::StartEntry() {
    if (SpawnAtStart)
        SpawnNow();
    else
        spawnTime = time.GetRandom();
}

void SpawnObject::Tick() {
    if (!Active) return;
    currentTime += engine::Time::DeltaTime();
    if (spawnTime <= currentTime) SpawnNow();
}

// The delay restarts even when Instantiate gives up early, so a repeating entry tries again only
// after another wait, and a single one is spent after one attempt.
void SpawnObject::SpawnNow() {
    Instantiate();
    spawnTime = time.GetRandom();
    currentTime = 0;
    if (!repeating) Active = false;
}

void SpawnObject::Instantiate() {
    Path* track = path.Get();
    if (templates.empty() || !track) return;
    const engine::TemplateBase* chosen =
        templates[static_cast<size_t>(engine::Random::Index(static_cast<int>(templates.size())))];
    if (!chosen) return;
    bool forward = direction == Direction::Forward;
    // Forward enters at t = 0 and Backward at t = 1; LookTowards2D gets the opposite of the travel
    // direction in both cases.
    float t = forward ? 0.0f : 1.0f;
    PathPoints& points = track->GetPathPoints();
    engine::Vec3 trackDirection = points.GetDirectionAtTime(t);
    Vehicle* vehicle =
        SpawnManager::SpawnObject(
            *chosen, points.GetPointAtTime(t),
            RotationHelper::LookTowards2D(forward ? -trackDirection : trackDirection), nullptr)
            .GetComponent<Vehicle>();
    if (!vehicle) return;
    // Carriages before the track, as the level's spawner does: they line up behind.
    if (auto* train = dynamic_cast<Train*>(vehicle); train && carriages >= 0)
        train->UpdateCarriageCount(carriages);
    vehicle->SetMovementDirection(direction);
    vehicle->SetCurrentPath(track);
    if (overrideSpeed) vehicle->UpdateSpeed(speed);
    OnSpawn.Raise(vehicle);
}

}  // namespace game
