/*
 * Ticks the held condition wait each frame until it finishes; with none set, Stop does nothing,
 * while ResetTime and Done log a warning.
 */
#include "game/core/WaitWhileClass.h"

#include "engine/log/Log.h"

namespace game {

void WaitWhileClass::Update() {
    if (WaitWhile && !WaitWhile->Finished) WaitWhile->Tick();
}

// Clears only Running, so Done stays as it was; ResetTime can start the wait again.
void WaitWhileClass::Stop() {
    if (WaitWhile) WaitWhile->Running = false;
}

void WaitWhileClass::ResetTime() {
    if (!WaitWhile) {
        engine::Log::Warning("Wait Is Null. Can Not Reset");
        return;
    }
    WaitWhile->Reset();
}

bool WaitWhileClass::Done() const {
    if (!WaitWhile) {
        engine::Log::Warning("Wait Is Null. Returning false");
        return false;
    }
    return WaitWhile->Finished;
}

}  // namespace game
