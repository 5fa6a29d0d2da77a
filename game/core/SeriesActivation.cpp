/*
 * Switches the direct children of its object on or off as a group.
 */
#include "game/core/SeriesActivation.h"

#include "engine/scene/SceneObject.h"

namespace game {

void SeriesActivation::SetChildrenActive(bool active) {
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(active);
}

}  // namespace game
