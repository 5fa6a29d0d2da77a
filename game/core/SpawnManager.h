#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace game {

// The one way run-time objects are made and removed. A template whose root declares
// itself pooled (ISpawnable) recycles its copies; any other is created and destroyed.
class SpawnManager {
public:
    template <class T>
    static T* Spawn(const engine::Template<T>& main, engine::Vec3 position, engine::Quat rotation,
                    engine::SceneObject* parent) {
        return engine::Template<T>::Get(SpawnObject(main, position, rotation, parent));
    }
    template <class T>
    static T* Spawn(const engine::Template<T>& main, engine::Vec3 position, engine::Quat rotation) {
        return Spawn(main, position, rotation, nullptr);
    }
    template <class T>
    static T* Spawn(const engine::Template<T>& main, engine::Vec3 position) {
        return Spawn(main, position, engine::Quat::Identity(), nullptr);
    }
    template <class T>
    static T* Spawn(const engine::Template<T>& main, engine::SceneObject* parent) {
        return Spawn(main, engine::Vec3{}, engine::Quat::Identity(), parent);
    }

    // Spawns at once and despawns after `deleteAfter` seconds of game time, even if the
    // caller is gone by then.
    template <class T>
    static T* SpawnAndDespawnAfter(const engine::Template<T>& main, engine::Vec3 position,
                                   engine::Quat rotation, engine::SceneObject* parent,
                                   float deleteAfter) {
        engine::SceneObject& copy = SpawnObject(main, position, rotation, parent);
        DespawnAsDeclared(copy, deleteAfter);
        return engine::Template<T>::Get(copy);
    }
    template <class T>
    static T* SpawnAndDespawnAfter(const engine::Template<T>& main, engine::Vec3 position,
                                   engine::Quat rotation, float deleteAfter) {
        return SpawnAndDespawnAfter(main, position, rotation, nullptr, deleteAfter);
    }
    template <class T>
    static T* SpawnAndDespawnAfter(const engine::Template<T>& main, engine::Vec3 position,
                                   float deleteAfter) {
        return SpawnAndDespawnAfter(main, position, engine::Quat::Identity(), nullptr, deleteAfter);
    }
    template <class T>
    static T* SpawnAndDespawnAfter(const engine::Template<T>& main, engine::SceneObject* parent,
                                   float deleteAfter) {
        return SpawnAndDespawnAfter(main, engine::Vec3{}, engine::Quat::Identity(), parent,
                                    deleteAfter);
    }

    // Nothing for none or an object already gone. Pooled copies go back to their pool,
    // others are destroyed.
    template <class T>
    static void Despawn(T* main, float delay = 0) {
        if (main) DespawnAsDeclared(ObjectOf(*main), delay);
    }
    // Always hands the object to the pool; meant for pooled copies only.
    static void Despawn(engine::SceneObject* main, float delay = 0);

    // The untyped forms, for code that holds templates of many kinds.
    static engine::SceneObject& SpawnObject(const engine::TemplateBase& main, engine::Vec3 position,
                                            engine::Quat rotation, engine::SceneObject* parent);
    static void DespawnAsDeclared(engine::SceneObject& object, float delay = 0);

    static bool IsPoolType(const engine::SceneObject& object);

private:
    static void PoolAfter(engine::SceneObject& object, float delay);
    static void DestroyAfter(engine::SceneObject& object, float delay);

    static engine::SceneObject& ObjectOf(engine::SceneObject& o) { return o; }
    static engine::SceneObject& ObjectOf(engine::Component& c) { return c.Object(); }
};

}  // namespace game
