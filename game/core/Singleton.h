#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

// A scene manager reached through T::Instance(): the most recently created T. The
// handle reads as none once that T is destroyed, so callers test it before use. A
// manager that lower layers know by a narrower face derives through `Base`, a
// singleton of its own, and is found under both.
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    static T* Instance() { return instance.Get(); }

    // Derived classes that override Awake call this first.
    void Awake() override {
        Base::Awake();
        instance = static_cast<T*>(this);
    }

private:
    static inline engine::ObjectRef<T> instance;
};

}  // namespace game
