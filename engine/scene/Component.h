#pragma once

#include <cstddef>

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

protected:
    Component();

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* owner;
    size_t slot = 0;  // index in the lifecycle's creation-order list
    bool enabled = true;
    bool awoken = false;
    bool enableHookCalled = false;
    bool startQueued = false;
    bool started = false;
    bool destroyRequested = false;
};

}  // namespace engine
