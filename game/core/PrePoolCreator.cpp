#include "game/core/PrePoolCreator.h"

#include "game/core/SpawnManager.h"

namespace game {

void PrePoolCreator::Awake() {
    for (const PoolObject& entry : poolObjects) {
        if (!entry.template_) continue;
        for (int i = 0; i < entry.count; ++i) {
            engine::SceneObject& copy = SpawnManager::SpawnObject(
                *entry.template_, engine::Vec3{}, engine::Quat::Identity(), &Object());
            SpawnManager::DespawnAsDeclared(copy);
        }
    }
}

}  // namespace game
