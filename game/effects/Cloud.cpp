#include "game/effects/Cloud.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/SpawnManager.h"

namespace game {

void Cloud::SetSprite(const char* art) {
    if (sprite) sprite->art = art;
}

void Cloud::SetFlipHorizontal(bool flip) {
    if (sprite) sprite->flipX = flip;
}

void Cloud::SetFlipVertical(bool flip) {
    if (sprite) sprite->flipY = flip;
}

void Cloud::OnEnable() {
    DistanceTravelled = 0;
}

void Cloud::Travel(float seconds) {
    engine::Vec3 at = Object().transform.Position();
    Object().transform.SetPosition(at + engine::Vec3(Direction * (Speed * seconds)));
}

void Cloud::CalculateStateAfterTime(float seconds) {
    Travel(seconds);
    DistanceTravelled = Speed * seconds;
}

// Where a cloud is matters only to its picture: with no device to draw on (a headless
// run that takes no picture) it need not move. Its distance, which hands it back to
// the pool, goes on.
void Cloud::FixedUpdate() {
    float step = engine::Time::FixedDeltaTime();
    if (engine::RenderSystem::Device()) Travel(step);
    DistanceTravelled += Speed * step;
    if (LifetimeDistance != kUnlimited && DistanceTravelled >= LifetimeDistance)
        SpawnManager::Despawn(&Object());
}

}  // namespace game
