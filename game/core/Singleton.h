#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

// A scene manager reached through T::Instance(): the most recently created T. The
// handle reads as none once that T is destroyed, so callers test it before use.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return instance.Get(); }
    static void SetInstance(T* value) { instance = value; }

    // Derived classes that override Awake call this first.
    void Awake() override { instance = static_cast<T*>(this); }

private:
    static inline engine::ObjectRef<T> instance;
};

}  // namespace game
