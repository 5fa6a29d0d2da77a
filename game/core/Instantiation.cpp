/*
 * Makes a copy from a template and schedules its destruction, returning the copy at once. The
 * caller's reference is good only until the copy is destroyed, by this timer or by something else.
 */
#include "game/core/Instantiation.h"

#include "game/core/ObjectDelay.h"

namespace game {

engine::SceneObject& Instantiation::CopyAndDelete(const engine::TemplateBase& main,
                                                  engine::Vec3 position, engine::Quat rotation,
                                                  engine::SceneObject* parent, float deleteAfter) {
    engine::SceneObject& copy = main.Instantiate(position, rotation, parent);
    ActOnObjectAfter(copy, deleteAfter,
                     [](engine::SceneObject& o) { engine::SceneObject::Destroy(o); });
    return copy;
}

}  // namespace game
