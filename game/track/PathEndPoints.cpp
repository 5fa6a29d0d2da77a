/*
 * Turns the two exit marks, kept as fractions of the track, into positions, directions, distances
 * and indices by asking the track's sampled points. Only the track itself is remembered, so
 * answers follow a moved mark or a new sampling.
 */
#include "game/track/PathEndPoints.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/track/Path.h"
#include "game/track/PathPoints.h"

namespace game {

Path* PathEndPoints::GetPath() {
    if (!path) path = Object().GetComponent<Path>();
    return path;
}

// Only asked of level tracks, which always carry a Path.
PathPoints& PathEndPoints::Points() {
    return GetPath()->GetPathPoints();
}

engine::Vec3 PathEndPoints::LeftPosition() {
    return Points().GetPointAtTime(leftEndPosition);
}
engine::Vec3 PathEndPoints::RightPosition() {
    return Points().GetPointAtTime(rightEndPosition);
}

engine::Vec3 PathEndPoints::LeftDirection() {
    return Points().GetDirectionAtIndex(Points().TimeToIndex(leftEndPosition));
}

engine::Vec3 PathEndPoints::RightDirection() {
    // Samples run from left to right, so the direction is turned round to face inwards.
    return -Points().GetDirectionAtIndex(Points().TimeToIndex(rightEndPosition));
}

float PathEndPoints::LeftDistance() {
    return Points().DivisionSize() * static_cast<float>(Points().TimeToIndex(leftEndPosition));
}

float PathEndPoints::RightDistance() {
    // With the mark at 0.75, 9 points and a step of 0.2, the remaining 0.25 is index 2, a distance
    // of 0.4.
    return Points().DivisionSize() * static_cast<float>(Points().TimeToIndex(1 - rightEndPosition));
}

int PathEndPoints::LeftIndex() {
    return Points().TimeToIndex(leftEndPosition);
}
int PathEndPoints::RightIndex() {
    return Points().TimeToIndex(rightEndPosition);
}

float PathEndPoints::ClampWithinLimit(float time) const {
    // The left mark must not exceed the right one, as std::clamp requires.
    return std::clamp(time, leftEndPosition, rightEndPosition);
}

}  // namespace game
