/*
 * Creates a persistent host object on the first call and returns that same object afterwards,
 * making another only if the reference is empty.
 */
#include "game/core/VornekObject.h"

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"

namespace game {

engine::SceneObject& VornekObject::MainObject() {
    static engine::ObjectRef<engine::SceneObject> main;
    if (!main) {
        engine::SceneObject& host = engine::SceneObject::Create("VornekObject");
        engine::SceneManager::DontDestroyOnLoad(host);
        main = &host;
    }
    return *main;
}

}  // namespace game
