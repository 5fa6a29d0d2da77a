/*
 * Finds or adds timer components on a scene object by an integer key, taken from a hashed text or
 * from the object's instance id. Both WaitFor forms go through WaitForKey, and the lookups build
 * their keys the same way, so a timer set by either can be found again. The Add methods add a
 * fresh component on each call and give it no key.
 */
#include "game/core/WaitForClassExtension.h"

#include <cstdint>

namespace game {

// Unsigned arithmetic wraps on overflow, as this hash needs. Bytes are read as unsigned char so
// that non-ASCII text hashes alike where plain char is signed.
int WaitForClassExtension::KeyOf(std::string_view code) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : code) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

WaitForClass* WaitForClassExtension::Find(engine::SceneObject& obj, int key) {
    for (WaitForClass* timer : obj.GetComponents<WaitForClass>())
        if (timer->Code() == key) return timer;
    return nullptr;
}

void WaitForClassExtension::WaitForKey(engine::SceneObject& obj, int key, float wait,
                                       std::function<void()> action) {
    WaitForClass* timer = Find(obj, key);
    if (!timer) {
        timer = &obj.AddComponent<WaitForClass>();
        timer->code = key;
    }
    // Replaces the whole timer, so the count and Done start afresh even if the old one had
    // finished.
    timer->Wait.emplace(wait, std::move(action));
    timer->Begin();
}

void WaitForClassExtension::WaitFor(engine::SceneObject& obj, std::string_view code, float wait,
                                    std::function<void()> action) {
    WaitForKey(obj, KeyOf(code), wait, std::move(action));
}

void WaitForClassExtension::WaitFor(engine::SceneObject& obj, float wait,
                                    std::function<void()> action) {
    WaitForKey(obj, obj.InstanceId(), wait, std::move(action));
}

IWait* WaitForClassExtension::GetWaitForClass(engine::SceneObject& obj, std::string_view code) {
    return Find(obj, KeyOf(code));
}

IWait* WaitForClassExtension::GetWaitForClass(engine::SceneObject& obj) {
    return Find(obj, obj.InstanceId());
}

// The timer keeps the default code of -1 and stays paused until Begin.
WaitForClass& WaitForClassExtension::AddWaitClass(engine::SceneObject& obj, TimedWait wait) {
    WaitForClass& timer = obj.AddComponent<WaitForClass>();
    timer.Wait = std::move(wait);
    return timer;
}

WaitWhileClass& WaitForClassExtension::AddWaitWhileClass(engine::SceneObject& obj,
                                                         While waitWhile) {
    WaitWhileClass& component = obj.AddComponent<WaitWhileClass>();
    component.WaitWhile = std::move(waitWhile);
    return component;
}

}  // namespace game
