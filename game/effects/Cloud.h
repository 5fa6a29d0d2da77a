#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "game/core/ISpawnable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A cloud drifting over the map; pooled, and handed back once it has gone its distance.
class Cloud : public engine::Component, public ISpawnable {
public:
    static constexpr float kUnlimited = -1;

    float Speed = 1;
    engine::Vec2 Direction{-1, 0};
    float LifetimeDistance = kUnlimited;
    float DistanceTravelled = 0;
    engine::SpriteRenderer* sprite = nullptr;
    // The template's scale: a reused copy starts from it, not from its last size.
    engine::Vec3 BaseScale{1, 1, 1};

    SpawnType Spawning() const override { return SpawnType::Pooled; }
    void SetSprite(const char* art);
    void SetFlipHorizontal(bool flip);
    void SetFlipVertical(bool flip);
    void CalculateStateAfterTime(float seconds);

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Travel(float seconds);
};

}  // namespace game
