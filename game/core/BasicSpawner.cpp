#include "game/core/BasicSpawner.h"

namespace game {

const engine::Template<engine::SceneObject>* BasicSpawner::PathConnectorTemplate() {
    BasicSpawner* spawner = Instance();
    return spawner ? spawner->pathConnectorTemplate : nullptr;
}

const engine::Template<engine::SceneObject>* BasicSpawner::DebrisTemplate() {
    BasicSpawner* spawner = Instance();
    return spawner ? spawner->debrisTemplate : nullptr;
}

}  // namespace game
