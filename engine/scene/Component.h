#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/scene/EngineObject.h"

namespace engine {

class Collider2D;
class SceneObject;

// A behaviour attached to a scene object. The engine calls the hooks below in the
// frame order written down in engine/app/Engine.h; override the ones you need.
class Component : public EngineObject {
public:
    ~Component() override;

    SceneObject& Object() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enableHookCalled; }
    bool Started() const { return started; }

    // Lifecycle hooks.
    virtual void Awake() {}        // created (on the first activation of its object)
    virtual void OnEnable() {}     // became active and enabled
    virtual void OnDisable() {}    // stopped being active and enabled
    virtual void Start() {}        // first frame, before its first Update
    virtual void Update() {}       // every frame
    virtual void FixedUpdate() {}  // every physics step
    virtual void LateUpdate() {}   // every frame, after routines
    virtual void OnDestroy() {}    // about to be freed
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // The per-frame hooks a component type declares itself (here or in a base between it
    // and Component): the lifecycle calls each hook only on the components that have it.
    enum Hook : uint8_t { FixedUpdateHook, UpdateHook, LateUpdateHook, kHookCount };
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Plain = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : 1 << FixedUpdateHook) |
               (std::is_same_v<decltype(&T::Update), Plain> ? 0 : 1 << UpdateHook) |
               (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : 1 << LateUpdateHook);
    }

protected:
    Component();

private:
    friend class SceneObject;
    friend class Lifecycle;

    // What the per-frame passes call.
    bool Running() const { return started && enableHookCalled; }
    // Whether its type declares hook h.
    bool Hooked(int h) const { return hooks & (1 << h); }

    SceneObject* owner;
    size_t slot = 0;                    // index in the lifecycle's creation-order list
    size_t hookSlots[kHookCount] = {};  // index in each hook's list, where it is on one
    uint8_t hooks = 0;
    bool enabled = true;
    bool awoken = false;
    bool enableHookCalled = false;
    bool startQueued = false;
    bool started = false;
    bool destroyRequested = false;
};

}  // namespace engine
