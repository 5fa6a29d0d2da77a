#pragma once

#include <optional>

#include "engine/math/Vec3.h"
#include "game/track/Direction.h"
#include "game/track/Path.h"

namespace game {

// One piece of track to draw, between two world positions on it. By default a piece
// runs from the track's first point to its last in the direction given.
struct PathDrawerData {
    Path* path = nullptr;
    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    Direction DrawDirection = Direction::Forward;

    PathDrawerData() = default;
    explicit PathDrawerData(Path& track, Direction direction = Direction::Forward,
                            std::optional<engine::Vec3> start = std::nullopt,
                            std::optional<engine::Vec3> end = std::nullopt)
        : path(&track), DrawDirection(direction) {
        PathPoints& points = track.GetPathPoints();
        engine::Vec3 first = points.ToList()[0];
        engine::Vec3 last = points.GetPointAtDistanceFromEnd(0);
        bool forward = direction == Direction::Forward;
        StartPosition = start.value_or(forward ? first : last);
        EndPosition = end.value_or(forward ? last : first);
    }
};

}  // namespace game
