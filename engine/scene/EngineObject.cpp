#include "engine/scene/EngineObject.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 0;
};

// One table for the whole run. Generations only grow, so handles that outlive an
// engine (a test, a scene) can never read a later object.
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

// Built before any code runs, so reading it needs no first-use check: every handle's
// read goes through here.
constinit Registry registry;

Registry& TheRegistry() {
    return registry;
}

}  // namespace

EngineObject::EngineObject() {
    Registry& r = TheRegistry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    id = {index, r.slots[index].generation};
    instanceId = r.nextInstanceId++;
}

EngineObject::~EngineObject() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.free.push_back(id.index);
}

EngineObject* EngineObject::Find(ObjectId id) {
    Registry& r = TheRegistry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
