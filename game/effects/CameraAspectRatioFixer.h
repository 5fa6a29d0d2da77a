#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace game {

// Keeps the whole field the level was laid out for in view, whatever the window's
// shape: a narrower screen sees more above and below, a wider one more at the sides.
class CameraAspectRatioFixer : public engine::Component {
public:
    float targetAspect = 16.0f / 9.0f;

    // The camera's size once fitted to a view of that many pixels.
    float SizeFor(engine::Vec2 view) const;

    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
    engine::Camera* camera = nullptr;
    float designSize = 0;
    engine::Vec2 fittedTo;
};

}  // namespace game
