#pragma once

#include "engine/scene/Component.h"
#include "game/core/ISpawnable.h"

namespace game {

// Put on a template's root to recycle its copies.
class PooledObject : public engine::Component, public ISpawnable {
public:
    SpawnType Spawning() const override { return SpawnType::Pooled; }
};

}  // namespace game
