#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// While one of these lives, components that are added or activated wait for their
// Awake and OnEnable; they get them, in creation order, when the outermost batch
// ends. Scene builders and templates set every field first, then wake everything.
class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

// Calls the component hooks. Keeps every component in creation order, which is the
// order of every per-frame and per-step call.
class Lifecycle {
public:
    static void Register(Component& component);
    // Runs Awake, OnEnable or OnDisable as the component's state now asks.
    static void Refresh(Component& component);

    static void RunFixedUpdate();
    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);

    static void RequestDestroy(SceneObject& object);
    static void RequestDestroy(Component& component);
    // Destroys what was asked for during the frame, then compacts the component list.
    static void FlushDestroyed();
    // Disable hooks, then destroy hooks, then the memory, for a whole subtree.
    static void DestroyImmediate(SceneObject& object);

    static size_t ComponentCount();
    static void Reset();

private:
    static void DisableHooks(SceneObject& object);
    static void DestroyHooks(SceneObject& object);
    static void DestroyComponentNow(Component& component);
    friend class AwakeBatch;
    friend class Component;
    static void Forget(Component& component);
    // Keeps a pass's copy of "started and enabled" in step with the component's.
    static void MarkRunning(Component& component);
    static std::optional<size_t> HookSlot(const Component& component, int hook);
    template <class Hook>
    static void ForEachStarted(std::vector<Component*>& list, Hook hook);
    template <class Call>
    static void ForEachRunning(Component::Hook hook, Call call);
};

}  // namespace engine
