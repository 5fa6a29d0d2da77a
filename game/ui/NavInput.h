#pragma once

#include <array>

#include "engine/math/Vec2.h"

namespace game {

// The keys and the game controller as the few things a player does without a mouse.
// Press is Enter, Space or A; Confirm leaves Space out (in a level Space taps a train).
class NavInput {
public:
    enum class Action { Up, Down, Left, Right, Next, Previous, Press, Confirm, Back, Pause };
    // The four moves and where each points on screen (y grows downward).
    struct Direction {
        Action action;
        engine::Vec2 vector;
    };
    static constexpr std::array<Direction, 4> kDirections = {{{Action::Up, {0, -1}},
                                                              {Action::Down, {0, 1}},
                                                              {Action::Left, {-1, 0}},
                                                              {Action::Right, {1, 0}}}};

    static bool WentDown(Action action);
    // Any way of moving the focus or pressing, this frame.
    static bool AnyWentDown();
};

}  // namespace game
