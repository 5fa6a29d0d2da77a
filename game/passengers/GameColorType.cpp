/*
 * Matches two objects by their colour components, leaving null handling to the pointer overload.
 */
#include "game/passengers/GameColorType.h"

#include "engine/scene/SceneObject.h"

namespace game {

bool GameColorType::Match(const engine::SceneObject& a, const engine::SceneObject& b) {
    return Match(a.GetComponent<GameColorType>(), b.GetComponent<GameColorType>());
}

}  // namespace game
