#pragma once

#include <cstdint>

namespace engine {

// The game controllers the host opened, read through SDL's game-controller mapping as one
// pad: the D-pad and the left stick give four directions that repeat while held (after a
// delay, the stick only past its dead zone); the buttons count once per press.
class Gamepad {
public:
    enum class Button { A, B, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
    static constexpr int kButtonCount = 9;
    static constexpr float kDeadZone = 0.5f;     // of the stick's full travel
    static constexpr float kRepeatDelay = 0.4f;  // seconds held before a direction repeats
    static constexpr float kRepeatInterval = 0.15f;

    // Device index of SDL_CONTROLLERDEVICEADDED; instance id of ..._REMOVED.
    static void Open(int deviceIndex);
    static void Close(int32_t instanceId);
    static int OpenCount();

    static bool WentDown(Button button);
    // The engine calls this at the start of every frame, after the keys.
    static void BeginFrame(float unscaledDelta);
    // Closes every controller it opened.
    static void Reset();
};

}  // namespace engine
