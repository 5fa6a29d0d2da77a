/*
 * Spawns drifting clouds for an environment, either one at a time on a random interval or as a
 * whole sky at the first spawn. Start takes the environment and fills the pool, then Spawn creates
 * the first cloud or clouds and sets the wait that Tick counts down. CreateCloud gives a pooled
 * copy its picture, course, place and size. Without an environment or a template it makes nothing.
 */
#include "game/effects/CloudSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/random/LookRandom.h"
#include "engine/scene/SceneObject.h"
#include "game/core/NumberHelper.h"
#include "game/core/SpawnManager.h"
#include "game/effects/Cloud.h"
#include "game/effects/EnvironmentEffects.h"

namespace game {

using engine::LookRandom;

// The environment must be stored first, as the two calls at the end both read it. The pool is
// filled before the first spawn so that this spawn can already draw on it.
void CloudSystem::Start(EnvironmentEffects& env) {
    environment = &env;
    prewarm = env.Prewarm();
    FillThePool();
    Spawn();
}

// As many copies as can be in the sky at once, made now, so that spawning later reuses
// them and allocates nothing.
void CloudSystem::FillThePool() {
    EnvironmentEffects* env = environment.Get();
    if (!env || !cloudTemplate) return;
    float distance = overrideLifetime ? lifetimeDistance : env->SpawnRadius() * 2;
    // The slowest cloud at the shortest interval gives the fullest sky. A distance of 10 at speed
    // 0.8 lasts 12.5 s; at one cloud per 5 s that is 2.5, rounded up to 3, plus 2 spare makes 5.
    // The floors keep both divisors above zero.
    float slowest = std::max(0.01f, speed.Minimum);
    float shortest = std::max(kShortestInterval, spawnRange.Minimum);
    int most =
        std::min(kMostPooledClouds, static_cast<int>(std::ceil(distance / slowest / shortest)) + 2);
    // All copies are taken before the first is handed back; otherwise each spawn could get the
    // same pooled copy again.
    std::vector<Cloud*> made;
    made.reserve(static_cast<size_t>(most));
    for (int i = 0; i < most; ++i)
        made.push_back(SpawnManager::Spawn(*cloudTemplate, &env->Object()));
    for (Cloud* cloud : made) SpawnManager::Despawn(&cloud->Object());
}

// A range reaching 0 would spawn every frame.
float CloudSystem::NextInterval() const {
    float low = std::max(kShortestInterval, spawnRange.Minimum);
    // A maximum below the raised minimum is lifted to it, so the bounds stay in order.
    float high = std::max(low, spawnRange.Maximum);
    return LookRandom::Between(low, high);
}

void CloudSystem::Tick(float seconds) {
    if (!environment) return;
    // The wait is set afresh after a spawn, so time overshot is dropped and a long frame does not
    // bring a burst.
    wait -= seconds;
    if (wait <= 0) Spawn();
}

void CloudSystem::Spawn() {
    if (!environment) return;
    if (prewarm) {
        FillTheSky();
        prewarm = false;
    } else {
        CreateCloud();
    }
    wait = NextInterval();
}

// The same picture never twice in a row when there are two or more.
const char* CloudSystem::PickSprite() {
    if (sprites.empty()) return nullptr;
    int count = static_cast<int>(sprites.size());
    // The cap covers a random value of exactly 1. With 3 pictures, 0.7 gives index 2; if that was
    // also the last one, the pick wraps round to 0.
    int pick =
        std::min(count - 1, static_cast<int>(LookRandom::Value() * static_cast<float>(count)));
    if (count > 1 && pick == lastSprite) pick = (pick + 1) % count;
    lastSprite = pick;
    return sprites[static_cast<size_t>(pick)];
}

Cloud* CloudSystem::CreateCloud() {
    EnvironmentEffects* env = environment.Get();
    if (!env || !cloudTemplate) return nullptr;
    Cloud* cloud = SpawnManager::Spawn(*cloudTemplate, &env->Object());
    if (!cloud) return nullptr;
    if (const char* art = PickSprite()) cloud->SetSprite(art);
    cloud->Direction = env->CalculateMovementDirection();
    cloud->Speed = LookRandom::Between(speed.Minimum, speed.Maximum);
    cloud->LifetimeDistance = overrideLifetime ? lifetimeDistance : env->SpawnRadius() * 2;
    float s = env->SpawnSize();
    cloud->Object().transform.SetPosition(
        engine::Vec3(env->GetPointOnSpawnCircle(env->SpawnAngle() + startAngle - s)));
    startAngle = NumberHelper::LoopFloat(startAngle + LookRandom::Between(0, s), 0, 2 * s);
    float scale = randomiseSize ? LookRandom::Between(size.Minimum, size.Maximum) : 1;
    // Scaling from BaseScale rather than the current scale keeps a reused copy from growing or
    // shrinking with each use.
    cloud->Object().transform.SetLocalScale(cloud->BaseScale * scale);
    cloud->SetFlipHorizontal(randomiseHorizontalFlip && LookRandom::Coin());
    cloud->SetFlipVertical(randomiseVerticalFlip && LookRandom::Coin());
    return cloud;
}

// Clouds already on their way: the first as far as a whole crossing takes, each next
// one a spawn interval less.
void CloudSystem::FillTheSky() {
    EnvironmentEffects* env = environment.Get();
    if (!env) return;
    float t = (speed.Minimum + speed.Maximum) / 2 * env->SpawnRadius() * 2;
    prewarmCount = 0;
    while (t > 0 && prewarmCount < kMostPrewarmClouds) {
        Cloud* cloud = CreateCloud();
        if (!cloud) return;
        cloud->CalculateStateAfterTime(t);
        ++prewarmCount;
        t -= NextInterval();
    }
}

}  // namespace game
