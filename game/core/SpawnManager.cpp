#include "game/core/SpawnManager.h"

#include "engine/pool/Pool.h"
#include "game/core/ISpawnable.h"
#include "game/core/ObjectDelay.h"

namespace game {

bool SpawnManager::IsPoolType(const engine::SceneObject& object) {
    const ISpawnable* spawnable = object.GetComponent<ISpawnable>();
    return spawnable && spawnable->Spawning() == SpawnType::Pooled;
}

// Only pooled copies ever wait in a pool, and a template and its copies declare the
// same, so "a copy is waiting" answers the template's declaration for reuse; a new
// copy is asked itself.
engine::SceneObject& SpawnManager::SpawnObject(const engine::TemplateBase& main,
                                               engine::Vec3 position, engine::Quat rotation,
                                               engine::SceneObject* parent) {
    if (engine::SceneObject* reused = engine::Pool::TakeInactive(main, position, rotation, parent))
        return *reused;
    engine::SceneObject& copy = main.Instantiate(position, rotation, parent);
    if (IsPoolType(copy)) engine::Pool::Adopt(copy, main);
    return copy;
}

void SpawnManager::Despawn(engine::SceneObject* main, float delay) {
    if (main && !main->DestroyRequested()) PoolAfter(*main, delay);
}

void SpawnManager::DespawnAsDeclared(engine::SceneObject& object, float delay) {
    if (object.DestroyRequested()) return;
    if (IsPoolType(object))
        PoolAfter(object, delay);
    else
        DestroyAfter(object, delay);
}

void SpawnManager::PoolAfter(engine::SceneObject& object, float delay) {
    ActOnObjectAfter(object, delay, [](engine::SceneObject& o) { engine::Pool::Despawn(o); });
}

void SpawnManager::DestroyAfter(engine::SceneObject& object, float delay) {
    ActOnObjectAfter(object, delay,
                     [](engine::SceneObject& o) { engine::SceneObject::Destroy(o); });
}

}  // namespace game
