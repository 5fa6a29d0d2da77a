#pragma once

#include <box2d/b2_body.h>

#include <numbers>

#include "engine/scene/Transform.h"

namespace engine {

// Box2D turns in radians, our transforms in degrees.
inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Where a body was last put from its object's transform. If the object has moved by
// hand since then, the body jumps along.
struct BodySync {
    Vec2 position;
    float rotation = 0;
    unsigned changes = 0;  // the transform's, when this was read

    void Record(const Transform& t) {
        position = t.Position().XY();
        rotation = t.Rotation().z;
        changes = t.Changes();
    }
    // Whether the object moved since, and so the body has to jump to the new record.
    bool Follow(const Transform& t) {
        if (t.Changes() == changes) return false;
        Vec2 now = t.Position().XY();
        changes = t.Changes();
        float turn = t.Rotation().z;
        if (now == position && turn == rotation) return false;
        position = now;
        rotation = turn;
        return true;
    }
};

}  // namespace engine
