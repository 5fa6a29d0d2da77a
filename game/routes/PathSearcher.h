#pragma once

#include <array>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics2D.h"

namespace game {

class InputManager;
class Path;
class PathConnector;
class PathEndPoints;
class VehiclePathQueue;

// Finds the track the finger points at and where the new route would join it: the
// track nearest the finger, a ray from the connector toward it for the join point,
// then angle and distance tests, sliding the aim along the track if the approach
// runs against it.
class PathSearcher {
public:
    static constexpr float kPathAngleIncrement = 0.05f;
    // Degrees: an approach square to the track is at the limit, whatever the rounding.
    static constexpr float kAngleTolerance = 0.01f;

    PathSearcher(PathConnector& connector, InputManager& input)
        : pathConnector(connector), inputManager(input) {}

    void Search();
    Path* SnappedPath() const { return snappedPath; }
    engine::Vec2 HitPoint() const { return hitPoint; }

private:
    Path* SearchPathNearestToInput();
    Path* AvoidPath();
    void ClampTapPositionAngle();
    void SearchForPath(Path& track);
    bool ValidPathFound(bool& pathAngleFailed);
    bool CheckAngleWithCurrentPath() const;
    bool TravelsBackward() const;
    void FindValidPathAngleForward();
    void Reset();

    PathConnector& pathConnector;
    InputManager& inputManager;
    Path* snappedPath = nullptr;
    engine::Vec2 hitPoint;
    engine::Vec3 tapWorldPosition;
    Path* currentPath = nullptr;
    engine::Vec2 clampedHitPoint;
    float _pathHitPoint_Time = 0;
    std::array<engine::Collider2D*, 20> overlappedPathArray{};
    // Level tracks stand still for the whole level, so a finger held still points at the
    // track it found last time.
    struct Nearest {
        engine::Vec2 aim;
        float radius = 0;
        unsigned mask = 0;
        Path* path = nullptr;
    };
    std::optional<Nearest> nearestFound;
    // The exits of the track last aimed at, whose parts stay as they are all level.
    Path* endsTrack = nullptr;
    PathEndPoints* ends = nullptr;
    static inline std::array<engine::RaycastHit2D, 10> searchPathCache{};
};

}  // namespace game
