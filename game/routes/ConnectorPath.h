#pragma once

#include <optional>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "game/core/ISpawnable.h"
#include "game/track/PathConstructor.h"

namespace game {

class OptimizedPath;

// The short curved track from a vehicle onto the track the player dragged to: one
// cubic Bezier that leaves along the connector's heading and arrives along the way
// the vehicle will run on the target track.
class ConnectorPath : public engine::Component, public ISpawnable {
public:
    struct CurveData {
        struct CurvePoint {
            engine::Vec2 Start;
            engine::Vec2 End;
            float CurveFactor = 1;
            engine::Vec2 Direction() const { return (End - Start).Normalized(); }
            float Distance() const { return (End - Start).Length(); }
        };
        CurvePoint PointA;  // the curve starts at End, heading along Direction
        CurvePoint PointB;  // the curve ends at Start, arriving along Direction
    };

    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void CreatePath(const CurveData& data, float divisionSize);
    // Samples finely (every 0.2) once the connection is made.
    void CreateDetailedPath();
    void CreatePathSprite();
    OptimizedPath* Path() const { return path; }

private:
    // What the track was last built from; a step that asks for the same curve again
    // (the vehicle standing, the finger still) keeps it.
    struct Built {
        engine::Vec2 anchors[2];
        engine::Vec2 handles[2];
    };

    OptimizedPath* path = nullptr;
    std::optional<PathConstructor> constructor;
    Built built;
};

}  // namespace game
