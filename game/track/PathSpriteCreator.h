#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "game/track/PerformantLineRenderer.h"

namespace game {

class Path;

// Draws a committed connector track as a line, and fades it away when it is done.
class PathSpriteCreator : public engine::Component {
public:
    PerformantLineRenderer* line = nullptr;
    engine::Rgba lineColor;
    float FadeDuration = 1;

    void CreateSprite();
    void FadeOut() { timer = 0; }
    float GetFadeDuration() const { return FadeDuration; }

    void OnEnable() override { timer = 1; }
    void Update() override;

private:
    Path* path = nullptr;
    float timer = 1;
};

}  // namespace game
