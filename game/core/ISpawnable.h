#pragma once

#include <cstdint>

namespace game {

enum class SpawnType : int32_t { Runtime = 0, Pooled = 1 };

// How copies of a template live: created and destroyed, or recycled through a pool.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual SpawnType Spawning() const = 0;
};

}  // namespace game
