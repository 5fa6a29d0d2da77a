/*
 * Typed front for making short-lived copies. The shorter overloads fill in a missing parent or
 * rotation and end in the full one, which leaves the work to the untyped CopyAndDelete and then
 * fetches the wanted type from the copy.
 */
#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace game {

// Plain copies that are never pooled and destroy themselves after a while.
class Instantiation {
public:
    template <class T>
    static T* InstantiateAndDelete(const engine::Template<T>& main, engine::Vec3 position,
                                   engine::Quat rotation, engine::SceneObject* parent,
                                   float deleteAfter) {
        // The copy is made before Get looks for T on it. The pointer does not own the copy and
        // must not be kept past `deleteAfter`.
        return engine::Template<T>::Get(
            CopyAndDelete(main, position, rotation, parent, deleteAfter));
    }
    // Without a parent: null is passed on.
    template <class T>
    static T* InstantiateAndDelete(const engine::Template<T>& main, engine::Vec3 position,
                                   engine::Quat rotation, float deleteAfter) {
        return InstantiateAndDelete(main, position, rotation, nullptr, deleteAfter);
    }
    // Also without a rotation: the identity is passed on.
    template <class T>
    static T* InstantiateAndDelete(const engine::Template<T>& main, engine::Vec3 position,
                                   float deleteAfter) {
        return InstantiateAndDelete(main, position, engine::Quat::Identity(), nullptr, deleteAfter);
    }

private:
    // Not a template, so its body can stay in the source file and be shared by every T.
    static engine::SceneObject& CopyAndDelete(const engine::TemplateBase& main,
                                              engine::Vec3 position, engine::Quat rotation,
                                              engine::SceneObject* parent, float deleteAfter);
};

}  // namespace game
