/*
 * Repeats an action through a routine, with the running flag guarding against a second cycle on
 * the same component. Call sets everything up and begins; disabling stops the cycle, and nothing
 * here begins it again on enable.
 */
#include "game/core/SlowUpdate.h"

#include "engine/random/Random.h"
#include "engine/scene/ObjectRef.h"

namespace game {
namespace {

engine::Routine Cycle(engine::ObjectRef<SlowUpdate> owner, float period) {
    while (SlowUpdate* self = owner.Get()) {
        // The action comes before the wait, so the first run doesn't wait for a period to pass.
        if (self->Action) self->Action();
        co_await engine::wait::Seconds(period);
    }
}

}  // namespace

SlowUpdate& SlowUpdate::Call(engine::SceneObject& obj, std::function<void()> action,
                             float updateTime) {
    SlowUpdate& slow = obj.AddComponent<SlowUpdate>();
    slow.Action = std::move(action);
    slow.UpdateTime = updateTime + engine::Random::Between(0.0f, 0.02f);
    slow.Begin();
    return slow;
}

void SlowUpdate::Begin() {
    if (running) return;
    running = true;
    cycle = engine::Routines::Start(Object(), Cycle(this, UpdateTime));
    if (cycle == 0) running = false;  // an inactive object runs no routine
}

void SlowUpdate::Stop() {
    engine::Routines::Stop(cycle);
    running = false;
}

void SlowUpdate::Restart() {
    // A stopped component stays stopped; only a running cycle is started over.
    if (!running) return;
    Stop();
    Begin();
}

void SlowUpdate::OnDisable() {
    Stop();
}

}  // namespace game
