#pragma once

#include <type_traits>

#include "engine/scene/EngineObject.h"

namespace engine {

// A handle to a scene object or component that reads as none once its object has
// been destroyed. Hold these instead of raw pointers to anything that can die.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object) {  // NOLINT: a raw pointer converts to a handle implicitly
        static_assert(std::is_base_of_v<EngineObject, T>, "ObjectRef needs an EngineObject");
        if (object) id = static_cast<const EngineObject*>(object)->Id();
    }
    ObjectRef(T& object) : ObjectRef(&object) {}  // NOLINT

    T* Get() const { return static_cast<T*>(EngineObject::Find(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return id == o.id; }
    void Reset() { id = {}; }

private:
    ObjectId id;
};

}  // namespace engine
