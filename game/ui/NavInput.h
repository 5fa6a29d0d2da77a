#pragma once

namespace game {

// The keys and the game controller as the few things a player does without a mouse.
// Press is Enter, Space or A; Confirm leaves Space out (in a level Space taps a train).
class NavInput {
public:
    enum class Action { Up, Down, Left, Right, Next, Previous, Press, Confirm, Back, Pause };

    static bool WentDown(Action action);
    // Any way of moving the focus or pressing, this frame.
    static bool AnyWentDown();
};

}  // namespace game
