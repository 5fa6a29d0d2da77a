#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {

// Keeps inactive copies of templates for reuse. A copy joins its template's pool when
// adopted; despawning it deactivates it there and the next spawn activates it again,
// so its enable and disable hooks run at every spawn and despawn.
class Pool {
public:
    // A pooled copy made active at that place, or nullptr when the pool is empty.
    static SceneObject* TakeInactive(const TemplateBase& source, Vec3 position, Quat rotation,
                                     SceneObject* parent);
    static void Adopt(SceneObject& copy, const TemplateBase& source);
    // Deactivates the copy and, if it was adopted, puts it back in its pool.
    static void Despawn(SceneObject& copy);
    static size_t InactiveCount(const TemplateBase& source);
    static void Reset();
};

}  // namespace engine
