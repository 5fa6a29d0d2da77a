#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// The primary pointer (the mouse, or the first touch), the mouse wheel and the keys.
// Positions are physical pixels of the view from its top-left. Events are queued by
// the host (or a script) and applied at the start of the frame, so every component
// sees the same state all frame.
class Input {
public:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 position;
    };
    // Keys are SDL key codes; names are SDL's ("Escape", "Space", "Return", "Left", "P").
    struct KeyEvent {
        int32_t key;
        bool down;
    };

    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    // Wheel notches this frame, positive away from the player.
    static float WheelDelta();

    static bool KeyWentDown(int32_t key);
    static bool KeyHeld(int32_t key);
    static bool KeyWentUp(int32_t key);
    // 0 for a name SDL does not know.
    static int32_t KeyCode(std::string_view name);
    static std::string KeyName(int32_t key);

    static void Push(Kind kind, Vec2 position);
    static void PushWheel(float notches);
    static void PushKey(int32_t key, bool down);
    // The window gaining or losing the focus; the engine tells the components at the
    // start of the next frame, as it applies the keys.
    static void PushFocus(bool focused);
    // The last change of focus applied this frame, if any.
    static std::optional<bool> FocusChangedThisFrame();
    // The engine calls this at the start of every frame.
    static void BeginFrame();
    // What was applied this frame, for recording a replay.
    static const std::vector<Event>& AppliedThisFrame();
    static const std::vector<KeyEvent>& AppliedKeysThisFrame();
    static void Reset();
};

}  // namespace engine
