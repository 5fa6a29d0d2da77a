/*
 * Runs the component hooks in creation order from one shared state, and carries out destruction. A
 * component is registered once and then refreshed whenever its activity may have changed; the
 * refresh wakes it, enables or disables it, and queues its first start. The per-frame passes trust
 * a byte beside each list entry, so code that changes whether a component is started or enabled
 * must update the bytes too. Destruction leaves null holes in the lists, which the flush later
 * closes.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct State {
    std::vector<Component*> all;  // creation order; nullptr where one was destroyed
    // Per hook, the components that declare it, in the same order, and beside them
    // whether each is started and enabled: a pass reads these bytes, not every
    // pooled and idle component.
    std::array<std::vector<Component*>, Component::kHookCount> hooked;
    // Parallel to `hooked`: byte i of a hook speaks for component i of that hook, so the two lists
    // must grow and shrink together.
    std::array<std::vector<uint8_t>, Component::kHookCount> running;
    // Handles, not pointers: a component destroyed while it waits reads as null and is skipped.
    std::vector<ObjectRef<Component>> pendingStart;
    // Swapped with `pendingStart` for each round of starts, so both keep their storage.
    std::vector<ObjectRef<Component>> startBatch;
    std::vector<ObjectRef<SceneObject>> pendingDestroyObjects;
    std::vector<ObjectRef<Component>> pendingDestroyComponents;
    std::vector<ObjectRef<Component>> batched;
    int batchDepth = 0;
    // Set once `all` holds a null, so a flush with nothing to close skips the compaction.
    bool holes = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Lifecycle::Register(Component& component) {
    State& s = S();
    component.slot = s.all.size();
    s.all.push_back(&component);
    for (int h = 0; h < Component::kHookCount; ++h) {
        if (!component.Hooked(h)) continue;
        component.hookSlots[h] = s.hooked[h].size();
        s.hooked[h].push_back(&component);
        // A new component has not started, so a pass that is already running steps over it.
        s.running[h].push_back(0);
    }
}

// Where the component stands on hook h's list, if it is on it.
std::optional<size_t> Lifecycle::HookSlot(const Component& component, int h) {
    const std::vector<Component*>& list = S().hooked[h];
    // The stored position counts only while the list still holds this component there. After the
    // entry was nulled or the lists were reset, the check fails and the caller gets nothing
    // instead of another component's place.
    size_t i = component.hookSlots[h];
    if (component.Hooked(h) && i < list.size() && list[i] == &component) return i;
    return std::nullopt;
}

// Must follow each change to `started` or `enableHookCalled`, and come before the hook that the
// change leads to.
void Lifecycle::MarkRunning(Component& component) {
    for (int h = 0; h < Component::kHookCount; ++h)
        if (std::optional<size_t> i = HookSlot(component, h))
            S().running[h][*i] = component.Running();
}

// Nulls the entries instead of erasing them, so a pass walking a list by index neither skips nor
// repeats a component. The byte goes to 0 as well, because ForEachRunning checks only the byte
// before it follows the pointer.
void Lifecycle::Forget(Component& component) {
    State& s = S();
    if (component.slot < s.all.size() && s.all[component.slot] == &component) {
        s.all[component.slot] = nullptr;
        s.holes = true;
    }
    for (int h = 0; h < Component::kHookCount; ++h) {
        if (std::optional<size_t> i = HookSlot(component, h)) {
            s.hooked[h][*i] = nullptr;
            s.running[h][*i] = 0;
        }
    }
}

AwakeBatch::AwakeBatch() {
    ++S().batchDepth;
}

AwakeBatch::~AwakeBatch() {
    State& s = S();
    // Inner batches only count down; the outermost one wakes the components.
    if (--s.batchDepth > 0) return;
    // Taken into a local first, since the hooks run below may open a batch of their own and append
    // to `batched`. A component queued twice does no harm: its second refresh finds nothing left
    // to change.
    auto batched = std::move(s.batched);
    s.batched.clear();
    for (const auto& ref : batched)
        if (Component* c = ref.Get()) Lifecycle::Refresh(*c);
}

// Compares what the component should be with what its hooks were last told, and calls only the
// hook that closes the gap. Flags are set before the hook runs, so a refresh made from inside it
// does not call the same hook again.
void Lifecycle::Refresh(Component& c) {
    if (S().batchDepth > 0) {
        S().batched.emplace_back(&c);
        return;
    }
    bool active = c.owner->ActiveInHierarchy();
    if (!c.awoken && active) {
        c.awoken = true;
        c.Awake();
        // Awake may have switched the object off, in which case OnEnable must not follow.
        active = c.owner->ActiveInHierarchy();
    }
    bool wanted = c.awoken && c.enabled && active;
    if (wanted && !c.enableHookCalled) {
        c.enableHookCalled = true;
        // Enabling, disabling and enabling again before the first start queues the component just
        // once.
        if (!c.started && !c.startQueued) {
            c.startQueued = true;
            S().pendingStart.emplace_back(&c);
        }
        MarkRunning(c);
        c.OnEnable();
    } else if (!wanted && c.enableHookCalled) {
        c.enableHookCalled = false;
        // The byte drops before OnDisable, so a pass under way already skips the component.
        MarkRunning(c);
        c.OnDisable();
    }
}

template <class Hook>
void Lifecycle::ForEachStarted(std::vector<Component*>& list, Hook hook) {
    // Index loop, reading the list afresh: hooks may add components, which are not
    // started yet and so are skipped.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && c->Running()) hook(*c);
    }
}

template <class Call>
void Lifecycle::ForEachRunning(Component::Hook hook, Call call) {
    // As above; hooks may also switch components on or off, which the bytes follow.
    State& s = S();
    // The byte is read right before each call, so a component disabled by an earlier one in this
    // pass is not called.
    for (size_t i = 0; i < s.hooked[hook].size(); ++i)
        if (s.running[hook][i]) call(*s.hooked[hook][i]);
}

void Lifecycle::RunFixedUpdate() {
    ForEachRunning(Component::FixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
}

void Lifecycle::RunStart() {
    State& s = S();
    // Starts may create components that start in this same pass.
    while (!s.pendingStart.empty()) {
        // Starts queued from here on land in the emptied list and leave this loop undisturbed. If
        // A's Start enables B, B goes into `pendingStart` and the outer loop takes it in the next
        // round.
        s.startBatch.swap(s.pendingStart);
        for (const auto& ref : s.startBatch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the component is now disabled, so that enabling it later queues it
            // again.
            c->startQueued = false;
            if (c->enableHookCalled && !c->started) {
                c->started = true;
                MarkRunning(*c);
                c->Start();
            }
        }
        s.startBatch.clear();
    }
}

void Lifecycle::RunUpdate() {
    ForEachRunning(Component::UpdateHook, [](Component& c) { c.Update(); });
}

void Lifecycle::RunLateUpdate() {
    ForEachRunning(Component::LateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

void Lifecycle::SendApplicationPause(bool paused) {
    ForEachStarted(S().all, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::SendApplicationFocus(bool focused) {
    ForEachStarted(S().all, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    // A second request for the same object is dropped here, so it is queued once.
    if (object.destroyRequested) return;
    object.destroyRequested = true;
    S().pendingDestroyObjects.emplace_back(&object);
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.destroyRequested) return;
    component.destroyRequested = true;
    S().pendingDestroyComponents.emplace_back(&component);
}

void Lifecycle::FlushDestroyed() {
    State& s = S();
    // Destroy hooks may ask for more destruction; keep going until none is left.
    while (!s.pendingDestroyObjects.empty() || !s.pendingDestroyComponents.empty()) {
        // Moved out so that requests made by the hooks go to a fresh list and are met on the next
        // turn of the outer loop.
        auto components = std::move(s.pendingDestroyComponents);
        s.pendingDestroyComponents.clear();
        for (const auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(s.pendingDestroyObjects);
        s.pendingDestroyObjects.clear();
        for (const auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyImmediate(*o);
    }
    if (s.holes) {
        std::erase(s.all, nullptr);
        // Closing holes shifts positions: [A, null, C] becomes [A, C] and C's slot goes from 2 to
        // 1. Stored slots must follow, or later lookups would miss the component.
        for (size_t i = 0; i < s.all.size(); ++i) s.all[i]->slot = i;
        for (int h = 0; h < Component::kHookCount; ++h) {
            std::erase(s.hooked[h], nullptr);
            s.running[h].resize(s.hooked[h].size());
            for (size_t i = 0; i < s.hooked[h].size(); ++i) {
                Component& c = *s.hooked[h][i];
                c.hookSlots[h] = i;
                // Erasing nulls moved the components but not their bytes, so each byte is worked
                // out anew.
                s.running[h][i] = c.Running();
            }
        }
        s.holes = false;
    }
}

// OnDisable goes only to a component whose OnEnable ran, and OnDestroy only to one that was
// awoken. The erase frees the component, so `c` must not be used after it.
void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.enableHookCalled) {
        c.enableHookCalled = false;
        MarkRunning(c);
        c.OnDisable();
    }
    if (c.awoken) c.OnDestroy();
    auto& list = c.owner->components;
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &c; });
}

// Parents come before their children. Loops go by index because hooks may add to these lists.
void Lifecycle::DisableHooks(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.enableHookCalled) {
            c.enableHookCalled = false;
            MarkRunning(c);
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.children.size(); ++i) DisableHooks(*object.children[i]);
}

void Lifecycle::DestroyHooks(SceneObject& object) {
    // Marked up front, so a destroy request that a hook makes for this object is ignored.
    object.destroyRequested = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        c.destroyRequested = true;
        if (c.awoken) c.OnDestroy();
    }
    for (size_t i = 0; i < object.children.size(); ++i) DestroyHooks(*object.children[i]);
}

void Lifecycle::DestroyImmediate(SceneObject& object) {
    // A hook may destroy this same object, after which `object` must not be touched; the handle
    // tells.
    ObjectRef<SceneObject> ref(&object);
    DisableHooks(object);
    DestroyHooks(object);
    if (!ref) return;  // a hook already took it down
    // Unlinked from its owner first, so the tree no longer lists the object while its destructor
    // runs.
    std::unique_ptr<SceneObject> owned =
        object.parent ? object.parent->Release(object) : object.scene->Release(object);
    owned.reset();
}

size_t Lifecycle::ComponentCount() {
    return static_cast<size_t>(
        std::count_if(S().all.begin(), S().all.end(), [](Component* c) { return c != nullptr; }));
}

void Lifecycle::Reset() {
    // Runs no hooks and frees no components; it only drops the lists and queues.
    S() = State{};
}

}  // namespace engine
