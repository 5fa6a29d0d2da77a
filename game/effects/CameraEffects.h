#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "game/effects/CrashEffect.h"
#include "game/effects/DragEffect.h"

namespace engine {
class Camera;
}

namespace game {

// On the level camera: the drag and crash effects frame the picture off the level's
// centre and zoom it. Only the picture moves: the game's rules, and where the pointer
// lands, stay with the camera as the level placed it.
class CameraEffects : public engine::Component {
public:
    DragEffect dragEffect;
    CrashEffect crashEffect;
    engine::Vec2 Drift;  // of the picture, from where the camera stands
    engine::Vec2 Shake;
    float Zoom = 1;  // share of the fitted size shown

    engine::Camera* Camera() const { return camera; }
    engine::Vec2 Center() const { return center; }
    float BaseSize() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Camera* camera = nullptr;
    engine::Vec2 center;
};

}  // namespace game
