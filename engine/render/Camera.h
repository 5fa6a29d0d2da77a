#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking down on the game plane from its object's position.
// `orthographicSize` is half the visible height in world units.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float aspect = 16.0f / 9.0f;  // width over height of the view it draws into
    Rgba background{0.56f, 0.71f, 0.45f, 1};
    // How the picture is framed on top of the view: shifted and zoomed (below 1 is
    // closer). The pointer still lands on the unframed view, so framing never moves
    // what the player touches.
    Vec2 framingOffset;
    float framingZoom = 1;

    // The most recently enabled camera, or none.
    static Camera* Main();

    Vec2 HalfExtents() const { return {orthographicSize * aspect, orthographicSize}; }
    // Pixels from the top-left of a view of `viewSize` pixels, and back.
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 viewSize) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 viewSize) const;

    void OnEnable() override;
};

}  // namespace engine
