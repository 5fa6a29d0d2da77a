#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

// The host of the services that live for the whole run; it survives scene loads.
class PersistentHost {
public:
    // Created on first use as "PersistentHost".
    static engine::SceneObject& MainObject();
};

}  // namespace game
