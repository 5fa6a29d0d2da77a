#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/GameLayers.h"

namespace game {

class Path;
class Vehicle;
class VehicleMovement;

// Looks a little way ahead along the vehicle's track for other vehicles and says
// when one comes into view and when the way is clear again.
class VehicleDetection : public engine::Component {
public:
    unsigned vehicleMask = GameLayers::Mask(GameLayers::Vehicle);
    float searchDistance = 1;
    float searchRadius = 1;
    int searchDivision = 2;
    bool loopedSearch = true;

    bool Active() const { return active; }
    bool AnyVehicleDetected() const { return anyVehicleDetected; }

    engine::Event<VehicleDetection*> OnVehicleDetected;
    engine::Event<VehicleDetection*> OnVehicleGone;

    void Start() override;
    void FixedUpdate() override;

private:
    // What the probes were placed from; the same again places them the same.
    struct ProbesFrom {
        int track = -1;
        unsigned revision = 0;
        int index = 0;
        bool backward = false;
        bool normal = false;
        bool operator==(const ProbesFrom&) const = default;
    };

    void PlaceProbes(Path& track, bool normal, bool backward, int index);
    bool Probe(engine::Vec2 at, float radius, std::span<engine::Collider2D*> hits);
    bool AnythingAround();

    Vehicle* vehicle = nullptr;
    VehicleMovement* movement = nullptr;
    bool active = true;
    bool anyVehicleDetected = false;
    std::array<engine::Collider2D*, 20> collisionArray{};
    std::array<engine::Collider2D*, engine::Physics2D::kMaxQueryHits> aroundArray{};
    std::vector<engine::Vec2> probes;  // kept between steps
    ProbesFrom probesFrom;
    engine::Vec2 probesCenter;
    float probesReach = 0;
};

}  // namespace game
