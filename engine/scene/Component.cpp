#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// AddComponent names the object being built, so components need no constructor
// argument for it.
Component::Component() : owner(SceneObject::constructing) {}

// However a component dies, the per-frame list must not keep its address.
Component::~Component() {
    Lifecycle::Forget(*this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Lifecycle::Refresh(*this);
}

}  // namespace engine
