#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Slot and generation of a live object. A slot is reused after its object is gone,
// with a new generation, so an old handle never finds the newcomer.
struct ObjectId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle may point at: scene objects and components.
class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    ObjectId Id() const { return id; }
    // Unique over the whole run; used as a key where a number is wanted.
    int InstanceId() const { return instanceId; }

    // The live object behind an id, or nullptr once it is gone. Inline: every handle's
    // read comes through here.
    static EngineObject* Find(ObjectId id) {
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

protected:
    EngineObject();
    virtual ~EngineObject();

private:
    struct Slot {
        EngineObject* object = nullptr;
        uint32_t generation = 0;
    };
    // One table for the whole run. Generations only grow, so handles that outlive an
    // engine (a test, a scene) can never read a later object.
    static std::vector<Slot> slots;

    ObjectId id;
    int instanceId;
};

}  // namespace engine
