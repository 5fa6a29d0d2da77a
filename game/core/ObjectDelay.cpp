/*
 * Runs a plain function on a scene object, at once or later through DeferredFunctions.
 */
#include "game/core/ObjectDelay.h"

#include "engine/scene/ObjectRef.h"
#include "game/core/DeferredFunctions.h"

namespace game {

void ActOnObjectAfter(engine::SceneObject& object, float delay, void (*act)(engine::SceneObject&)) {
    if (delay <= 0) {
        act(object);
        return;
    }
    // The handle is captured instead of the reference because the object may be destroyed during
    // the wait.
    engine::ObjectRef<engine::SceneObject> ref(&object);
    DeferredFunctions::WaitFor(delay, [ref, act] {
        if (engine::SceneObject* o = ref.Get()) act(*o);
    });
}

}  // namespace game
