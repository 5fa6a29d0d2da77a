#include "game/core/Instantiation.h"

#include "engine/scene/ObjectRef.h"
#include "game/core/DeferredFunctions.h"

namespace game {

engine::SceneObject& Instantiation::CopyAndDelete(const engine::TemplateBase& main,
                                                  engine::Vec3 position, engine::Quat rotation,
                                                  engine::SceneObject* parent, float deleteAfter) {
    engine::SceneObject& copy = main.Instantiate(position, rotation, parent);
    engine::ObjectRef<engine::SceneObject> ref(&copy);
    DeferredFunctions::WaitFor(deleteAfter, [ref] {
        if (engine::SceneObject* o = ref.Get()) engine::SceneObject::Destroy(*o);
    });
    return copy;
}

}  // namespace game
