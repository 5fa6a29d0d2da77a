/*
 * Ticks the held timer once per frame while it is started and unfinished; with no timer set,
 * Restart and Done log an error and carry on.
 */
#include "game/core/WaitForClass.h"

#include "engine/log/Log.h"

namespace game {

void WaitForClass::Update() {
    if (started && Wait && !Wait->Done) Wait->Tick();
}

void WaitForClass::OnDisable() {
    if (!resetOnDisable) return;
    Restart();
    started = false;
}

void WaitForClass::Restart() {
    if (!Wait) {
        engine::Log::Error("Wait Is Null. Can Not Reset");
        return;
    }
    Wait->Reset();
}

// Unlike Restart, which leaves the running state alone, this also pauses the timer until Begin.
void WaitForClass::Reset() {
    Restart();
    started = false;
}

bool WaitForClass::Done() const {
    if (!Wait) {
        engine::Log::Error("Wait Is Null. Returning false");
        return false;
    }
    return Wait->Done;
}

}  // namespace game
