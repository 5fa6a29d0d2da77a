#include "game/core/PrePoolCreator.h"

#include <vector>

#include "game/core/SpawnManager.h"

namespace game {

void PrePoolCreator::Awake() {
    std::vector<engine::SceneObject*> copies;
    for (const PoolObject& entry : poolObjects) {
        if (!entry.template_) continue;
        // All out first, then all back: despawning each at once would only hand the
        // same copy out again.
        copies.clear();
        for (int i = 0; i < entry.count; ++i)
            copies.push_back(&SpawnManager::SpawnObject(*entry.template_, engine::Vec3{},
                                                        engine::Quat::Identity(), &Object()));
        for (engine::SceneObject* copy : copies) SpawnManager::DespawnAsDeclared(*copy);
    }
}

}  // namespace game
