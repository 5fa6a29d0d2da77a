#include "engine/scene/EngineObject.h"

namespace engine {

// Built before any code runs, so reading it needs no first-use check.
constinit std::vector<EngineObject::Slot> EngineObject::slots;

namespace {

// Slots free for reuse, and the next instance id.
constinit std::vector<uint32_t> freeSlots;
constinit int nextInstanceId = 1;

}  // namespace

EngineObject::EngineObject() {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = this;
    id = {index, slots[index].generation};
    instanceId = nextInstanceId++;
}

EngineObject::~EngineObject() {
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots.push_back(id.index);
}

}  // namespace engine
