/*
 * Holds the settings, state and events of a station. A caller sets the public fields, calls
 * MoveStationTo until the spot suits, records the track with UpdatePath and then calls
 * SpawnPassengers. The events report what happens to the row afterwards.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/passengers/ColorType.h"
#include "game/passengers/StationEdgeCollider.h"
#include "game/passengers/StationPassengerSpawner.h"
#include "game/track/Direction.h"
#include "game/track/Path.h"
#include "game/track/VerticalDirection.h"

namespace engine {
class EdgeCollider2D;
}

namespace game {

class Passenger;
class Station;

// A row of passengers of one colour beside a track.
class Station : public engine::Component {
public:
    const engine::Template<Passenger>* passengerTemplate = nullptr;
    float distanceFromPath = 1;
    float distanceBetweenPassenger = 0.6f;
    // Seconds between one passenger appearing and the next.
    float PassengerEntryDelay = 0.1f;
    // What a new row must not overlap: tracks and other stations.
    unsigned mask = GameLayers::Mask(GameLayers::Track) | GameLayers::Mask(GameLayers::Station);
    Direction SpawnPassengerInDirection = Direction::Forward;
    VerticalDirection SpawnVerticalDirection = VerticalDirection::Top;
    ColorType colorType = ColorType::None;
    // Size of the row at the next move; PlaceStation overwrites it on every try.
    int MaxPassengers = 5;

    void MoveStationTo(Path* path, float time);
    // Only records the track; the station itself is moved by MoveStationTo.
    void UpdatePath(Path* path) { placedOn = path; }
    Path* GetPath() const { return placedOn.Get(); }
    void SpawnPassengers();
    void PassengerLeftStation();
    void PassengerDied(Passenger* passenger);
    void DespawnAllPassengers();
    bool IsOverlappingAnything();
    int PassengersCount() const { return passengersCount; }

    engine::Event<> OnPassengerEnter;
    engine::Event<> OnPassengerLeave;
    engine::Event<> OnPassengersSpawn;
    engine::Event<> OnStationEmpty;
    engine::Event<> OnPassengerDied;

    void Awake() override;

private:
    static engine::Routine EnterOneByOne(engine::ObjectRef<Station> self);

    engine::ObjectRef<Path> placedOn;
    // Set to the row's size on spawning, before all have appeared, and lowered by each departure
    // or death.
    int passengersCount = 0;
    // This and the collider stay empty until the first MoveStationTo.
    std::optional<StationPassengerSpawner> passengerSpawner;
    std::optional<StationEdgeCollider> stationCollider;
};

}  // namespace game
