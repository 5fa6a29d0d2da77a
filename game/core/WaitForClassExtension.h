#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/core/IWait.h"
#include "game/core/TimedWait.h"
#include "game/core/WaitForClass.h"
#include "game/core/WaitWhileClass.h"
#include "game/core/While.h"

namespace game {

// Keyed timers on scene objects. Calling WaitFor again with the same key restarts that
// timer with the new time and action (the pending one is dropped); other keys run
// side by side.
class WaitForClassExtension {
public:
    static void WaitFor(engine::SceneObject& obj, std::string_view code, float wait,
                        std::function<void()> action);
    // Keyed by the object's instance id.
    static void WaitFor(engine::SceneObject& obj, float wait, std::function<void()> action);
    static IWait* GetWaitForClass(engine::SceneObject& obj, std::string_view code);
    static IWait* GetWaitForClass(engine::SceneObject& obj);
    static WaitForClass& AddWaitClass(engine::SceneObject& obj, TimedWait wait);
    static WaitWhileClass& AddWaitWhileClass(engine::SceneObject& obj, While waitWhile);

    // The key of a code text; the same text gives the same key on every run.
    static int KeyOf(std::string_view code);

private:
    static void WaitForKey(engine::SceneObject& obj, int key, float wait,
                           std::function<void()> action);
    static WaitForClass* Find(engine::SceneObject& obj, int key);
};

}  // namespace game
