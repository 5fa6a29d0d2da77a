#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

// Acts on the object now when `delay` is not positive, else after `delay` seconds of
// game time, and then only if the object still lives.
void ActOnObjectAfter(engine::SceneObject& object, float delay, void (*act)(engine::SceneObject&));

}  // namespace game
