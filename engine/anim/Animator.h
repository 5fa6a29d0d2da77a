#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A state machine of named animation states: the game says which state to play; the
// pictures for each state come with the art that needs them.
class Animator : public Component {
public:
    void Play(const std::string& state) { current = state; }
    const std::string& CurrentState() const { return current; }

private:
    std::string current;
};

}  // namespace engine
