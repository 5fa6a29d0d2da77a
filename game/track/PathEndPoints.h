#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace game {

class Path;
class PathPoints;

// Where a level track's exits are, as times along its sampled points. Vehicles
// enter, leave and loop back at these marks.
class PathEndPoints : public engine::Component {
public:
    float leftEndPosition = 0;
    float rightEndPosition = 1;

    engine::Vec3 LeftPosition();
    engine::Vec3 RightPosition();
    // Both point into the track.
    engine::Vec3 LeftDirection();
    engine::Vec3 RightDirection();
    float LeftDistance();
    // Measured from the last point.
    float RightDistance();
    int LeftIndex();
    int RightIndex();
    bool IsWithinLimit(float time) const {
        return leftEndPosition <= time && time <= rightEndPosition;
    }
    float ClampWithinLimit(float time) const;
    Path* GetPath();

private:
    PathPoints& Points();
    Path* path = nullptr;
};

}  // namespace game
