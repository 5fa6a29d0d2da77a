#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/core/PersistentHost.h"

namespace game {

// A service that lives on the persistent host and is created the first time it is asked for.
template <class T>
class AutoInstantiate : public engine::Component {
public:
    static T& Instance() {
        if (!instance) instance = &PersistentHost::MainObject().AddComponent<T>();
        return *instance;
    }
    // Without creating it.
    static bool Exists() { return instance.IsAlive(); }

private:
    static inline engine::ObjectRef<T> instance;
};

}  // namespace game
