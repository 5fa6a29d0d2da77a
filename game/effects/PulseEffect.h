#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/ISpawnable.h"
#include "game/core/PerformantList.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PerformantLineRenderer;

// A head running along a route with a coloured line behind it, over a white copy of
// the whole route that fades away. Pooled; the route is its owner's list, not a copy.
class PulseEffect : public engine::Component, public ISpawnable {
public:
    PerformantLineRenderer* pulseLine = nullptr;
    engine::SpriteRenderer* pulseHead = nullptr;
    PerformantLineRenderer* fadingLine = nullptr;
    float MoveSpeed = 1;        // share of the route per second
    float BGFadeSpeed = 0.25f;  // share of the fade per second

    engine::Event<> OnPulseFinished;
    engine::Event<> OnPulseDelete;

    SpawnType Spawning() const override { return SpawnType::Pooled; }
    void FollowPath(const PerformantList<engine::Vec3>* points);
    void DrawFadingLine(const PerformantList<engine::Vec3>& points);
    void SetColor(engine::Rgba color);
    void SetSpeed(float speed);
    int EndIndex() const { return endIndex; }

    static int ActivePulseEffect() { return activePulseEffect; }
    static int PreferredOrder() { return preferredOrder; }
    static void Reset();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    const PerformantList<engine::Vec3>* points = nullptr;
    int endIndex = 0;
    float lerpTimer = 0;
    float bgFadeTimer = 0;
    bool finished = false;
    bool counted = false;
    static inline int activePulseEffect = 0;
    static inline int preferredOrder = 0;
};

}  // namespace game
