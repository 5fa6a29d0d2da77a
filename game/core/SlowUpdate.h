#pragma once

#include <functional>

#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Runs an action every few seconds instead of every frame, for searches that are too
// dear to run 60 times a second.
class SlowUpdate : public engine::Component {
public:
    std::function<void()> Action;
    float UpdateTime = 0;

    // Adds one to the object and begins it. A random offset of up to 0.02 s spreads
    // components started in the same frame over different frames.
    static SlowUpdate& Call(engine::SceneObject& obj, std::function<void()> action,
                            float updateTime);

    // The period is fixed here: a later UpdateTime counts after Stop and Begin.
    void Begin();
    void Stop();
    // Starts the cycle over; the action runs at once.
    void Restart();
    bool IsRunning() const { return running; }

    void OnDisable() override;

private:
    engine::RoutineId cycle = 0;
    bool running = false;
};

}  // namespace game
