/*
 * Creates one object on first demand that survives scene loads, and makes another if the held one
 * has been destroyed.
 */
#include "game/core/PersistentHost.h"

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"

namespace game {

engine::SceneObject& PersistentHost::MainObject() {
    static engine::ObjectRef<engine::SceneObject> main;
    if (!main) {
        engine::SceneObject& host = engine::SceneObject::Create("PersistentHost");
        engine::SceneManager::DontDestroyOnLoad(host);
        main = &host;
    }
    return *main;
}

}  // namespace game
