/*
 * Lowers health on each hit, keeps it in range and destroys the object at the bottom if asked.
 */
#include "game/core/HealthBasedDestroy.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

void HealthBasedDestroy::Hit() {
    Health -= 1;
    CheckDeath();
}

void HealthBasedDestroy::Hit(float damage) {
    Health -= damage;
    CheckDeath();
}

void HealthBasedDestroy::CheckDeath() {
    Health = std::clamp(Health, LeastHealth, MaxHealth);
    // Exact comparison works because the clamp returns the limit itself: 2 health less 5 damage is
    // -3, clamped to 0.
    if (SelfDestroy && Health == LeastHealth) engine::SceneObject::Destroy(Object());
}

}  // namespace game
