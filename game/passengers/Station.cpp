/*
 * Lays out, fills and empties one row of passengers beside a track. MoveStationTo may run many
 * times for one placement, as it makes no passengers; SpawnPassengers then uses the positions the
 * last move computed, so a move has to come first. From then on each departure or death lowers the
 * count, and the step from 1 to 0 raises OnStationEmpty, which also switches the trigger edge off.
 */
#include "game/passengers/Station.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/Passenger.h"
#include "game/track/Path.h"

namespace game {

// The edge is created by the first move, which can come after Awake, so both handlers look it up
// when the event fires and do nothing while it is absent.
void Station::Awake() {
    OnPassengersSpawn.Subscribe(*this, [this] {
        if (stationCollider && stationCollider->edgeCollider)
            stationCollider->edgeCollider->SetEnabled(true);
    });
    OnStationEmpty.Subscribe(*this, [this] {
        if (stationCollider && stationCollider->edgeCollider)
            stationCollider->edgeCollider->SetEnabled(false);
    });
}

void Station::MoveStationTo(Path* path, float time) {
    const int n = MaxPassengers;
    // Made once, on the first move. The spacing and the mask are copied here, so later changes to
    // those two fields do not reach the row.
    if (!passengerSpawner) {
        passengerSpawner.emplace();
        passengerSpawner->DistanceBetweenPassengers = distanceBetweenPassenger;
        stationCollider.emplace();
        stationCollider->mask = mask;
        stationCollider->edgeCollider = &Object().AddComponent<engine::EdgeCollider2D>();
        stationCollider->edgeCollider->isTrigger = true;
    }
    // Resizing also clears the passenger references. The outline has two points more than the row,
    // one beyond each end.
    if (static_cast<int>(passengerSpawner->LocalSpawnPositions.size()) != n) {
        passengerSpawner->Resize(n);
        stationCollider->collisionCheckPoints.assign(static_cast<size_t>(n) + 2, {});
    }
    if (!path) {
        engine::Log::Error("Path passed is null. Operation is not successful.");
        return;
    }
    PathPoints& points = path->GetPathPoints();
    // The object stands on the track itself while the row is computed, so the local positions are
    // relative to the track point. The sideways shift at the end then carries the whole row along.
    Object().transform.SetPosition(points.GetPointAtTime(time));
    float d = points.ConvertTimeToDistance(time);
    float step = SpawnPassengerInDirection == Direction::Backward
                     ? -passengerSpawner->DistanceBetweenPassengers
                     : passengerSpawner->DistanceBetweenPassengers;
    // With a start at distance 4, a spacing of 0.6 and three passengers, the row stands at 4, 4.6
    // and 5.2, or at 4, 3.4 and 2.8 for Backward.
    for (int i = 0; i < n; ++i) {
        passengerSpawner->LocalSpawnPositions[i] =
            Object().transform.InverseTransformPoint(path->GetPointAtDistance(d));
        d += step;
    }
    auto& outline = stationCollider->collisionCheckPoints;
    const auto& row = passengerSpawner->LocalSpawnPositions;
    // Fewer than two positions give no direction to extend along; the outline then keeps its zero
    // points, which are the station's own origin.
    if (n > 1) {
        for (int i = 0; i < n; ++i) outline[i + 1] = row[i].XY();
        // Each end is pushed out by kMargin along the line to its neighbour: a straight row at 0,
        // 0.6 and 1.2 gets an outline from -0.5 to 1.7.
        outline[0] =
            row[0].XY() + (row[0].XY() - row[1].XY()).Normalized() * StationEdgeCollider::kMargin;
        outline[n + 1] = row[n - 1].XY() + (row[n - 1].XY() - row[n - 2].XY()).Normalized() *
                                               StationEdgeCollider::kMargin;
        stationCollider->edgeCollider->SetPoints(outline.data(), outline.size());
    }
    engine::Vec3 along = points.GetDirectionAtTime(time);
    // A quarter turn to the left of the heading: a track running along (1, 0) gives (0, 1), and
    // Down turns that into (0, -1).
    engine::Vec3 left{-along.y, along.x, 0};
    if (SpawnVerticalDirection == VerticalDirection::Down) left = -left;
    Object().transform.SetPosition(Object().transform.Position() + left * distanceFromPath);
}

// False before the first move, when there is no outline to test.
bool Station::IsOverlappingAnything() {
    return stationCollider && stationCollider->IsOverlappingAnything(Object());
}

void Station::SpawnPassengers() {
    if (!passengerSpawner || !passengerTemplate) return;
    const int n = static_cast<int>(passengerSpawner->LocalSpawnPositions.size());
    for (int i = 0; i < n; ++i) {
        Passenger* passenger = SpawnManager::Spawn(*passengerTemplate, &Object());
        if (!passenger) continue;
        passenger->Object().transform.SetLocalPosition(passengerSpawner->LocalSpawnPositions[i]);
        passenger->Object().transform.SetLocalRotation(engine::Quat::Identity());
        passenger->Object().SetName(std::string(ColorName(colorType)));
        passenger->SetColor(colorType);
        passenger->SetAtStation(this);
        passenger->OnLeftStation = [this] { PassengerLeftStation(); };
        passenger->OnDead = [this](Passenger* p) { PassengerDied(p); };
        // Passengers start switched off; EnterOneByOne turns them on in row order.
        passenger->Object().SetActive(false);
        passengerSpawner->PassengersList[i] = passenger;
    }
    engine::Routines::Start(Object(), EnterOneByOne(this));
    passengersCount = n;
    OnPassengersSpawn.Raise();
}

// Takes a reference rather than using this, because the station may be gone when a wait ends; the
// loop tests it again before each passenger. With five passengers and a delay of 0.1, the last
// appears about 0.4 seconds after the first.
engine::Routine Station::EnterOneByOne(engine::ObjectRef<Station> self) {
    for (size_t i = 0; self && i < self->passengerSpawner->PassengersList.size(); ++i) {
        if (Passenger* p = self->passengerSpawner->PassengersList[i].Get())
            p->Object().SetActive(true);
        self->OnPassengerEnter.Raise();
        co_await engine::wait::Seconds(self->PassengerEntryDelay);
    }
}

// The last one leaving empties the station before its leave is announced.
void Station::PassengerLeftStation() {
    // Compares the value before the decrement, so only the step from 1 to 0 reports empty.
    if (passengersCount-- == 1) OnStationEmpty.Raise();
    OnPassengerLeave.Raise();
}

void Station::PassengerDied(Passenger*) {
    if (passengersCount-- == 1) OnStationEmpty.Raise();
    OnPassengerDied.Raise();
}

void Station::DespawnAllPassengers() {
    if (!passengerSpawner) return;
    for (auto& ref : passengerSpawner->PassengersList) {
        Passenger* p = ref.Get();
        if (!p || !p->Object().ActiveSelf() || p->AtStation() != this || !p->Active()) continue;
        // Both callbacks are cut before the despawn so that it cannot count this passenger as
        // well; the call below does the counting.
        p->OnLeftStation = nullptr;
        p->OnDead = nullptr;
        SpawnManager::Despawn(p);
        // The last departure raises OnStationEmpty inside this loop, so its handlers must not
        // resize PassengersList. StationSpawner's handler only queues the station, and the move
        // comes later.
        PassengerLeftStation();
    }
}

}  // namespace game
