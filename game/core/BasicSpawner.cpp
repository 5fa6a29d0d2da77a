/*
 * Hands out the shared templates through the scene's spawner; null means no spawner or a template
 * left unset.
 */
#include "game/core/BasicSpawner.h"

namespace game {

const engine::TemplateBase* BasicSpawner::PathConnectorTemplate() {
    BasicSpawner* spawner = Instance();
    return spawner ? spawner->pathConnectorTemplate : nullptr;
}

const engine::TemplateBase* BasicSpawner::DebrisTemplate() {
    BasicSpawner* spawner = Instance();
    return spawner ? spawner->debrisTemplate : nullptr;
}

}  // namespace game
