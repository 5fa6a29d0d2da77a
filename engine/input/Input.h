#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// The primary pointer: the mouse, or the first touch. Positions are physical pixels
// of the view from its top-left. Events are queued by the host (or a script) and
// applied at the start of the frame, so every component sees the same state all frame.
class Input {
public:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();

    static void Push(Kind kind, Vec2 position);
    // The engine calls this at the start of every frame.
    static void BeginFrame();
    // What was applied this frame, for recording a replay.
    static const std::vector<Event>& AppliedThisFrame();
    static void Reset();
};

}  // namespace engine
