#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/core/VornekObject.h"

namespace game {

// A service that lives on the persistent host and is created the first time it is asked for.
template <class T>
class AutoInstanstiate : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) _instance = &VornekObject::MainObject().AddComponent<T>();
        return *_instance;
    }

private:
    static inline engine::ObjectRef<T> _instance;
};

}  // namespace game
