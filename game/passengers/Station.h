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
#include "game/passengers/VerticalDirection.h"
#include "game/track/Direction.h"
#include "game/track/Path.h"

namespace engine {
class EdgeCollider2D;
}

namespace game {

class Passenger;
class Station;

// Lays a station's row out along its track and makes its passengers.
class StationPassengerSpawner {
public:
    float DistanceBetweenPassengers = 0.6f;
    std::vector<engine::Vec3> LocalSpawnPositions;
    std::vector<engine::ObjectRef<Passenger>> PassengersList;

    void Resize(int count);
};

// The outline along a station's row: a trigger edge while passengers wait, and the
// test of whether the row would overlap anything.
class StationEdgeCollider {
public:
    static constexpr float Margin = 0.5f;

    engine::EdgeCollider2D* edgeCollider = nullptr;
    unsigned mask = 0;
    std::vector<engine::Vec2> collisionCheckPoints;

    bool IsOverlapingAnything(const engine::SceneObject& station);

private:
    std::array<engine::Collider2D*, 3> collisionArray{};  // two others, and the station itself
};

// A row of passengers of one colour beside a track.
class Station : public engine::Component {
public:
    const engine::Template<Passenger>* passengerTemplate = nullptr;
    float distanceFromPath = 1;
    float distanceBetweenPassenger = 0.6f;
    float PassengerEntryDelay = 0.1f;
    unsigned mask = GameLayers::Mask(GameLayers::Track) | GameLayers::Mask(GameLayers::Station);
    Direction SpawnPassengerInDirection = Direction::Forward;
    VerticalDirection SpawnVerticalDirection = VerticalDirection::Top;
    ColorType colorType = ColorType::None;
    int MaxPassengers = 5;

    void MoveStationTo(Path* path, float time);
    void UpdatePath(Path* path) { placedOn = path; }
    Path* GetPath() const { return placedOn.Get(); }
    void SpawnPassengers();
    void PassengerLeftStation();
    void PassengerDied(Passenger* passenger);
    void DespawnAllPassengers();
    bool IsOverlapingAnything();
    int PassengersCount() const { return passengersCount; }

    engine::Event<> OnPassengerEnter;
    engine::Event<> OnPassengerLeave;
    engine::Event<> OnPassengersSpawn;
    engine::Event<> OnStationEmpty;

    void Awake() override;

private:
    static engine::Routine EnterOneByOne(engine::ObjectRef<Station> self);

    engine::ObjectRef<Path> placedOn;
    int passengersCount = 0;
    std::optional<StationPassengerSpawner> passengerSpawner;
    std::optional<StationEdgeCollider> stationCollider;
};

}  // namespace game
