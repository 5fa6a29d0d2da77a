#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace game {

// Scene 2 until the main menu arrives: the tutorial and the first levels as buttons,
// each starting its level through the transition.
class LevelListPlaceholder : public engine::Component {
public:
    static constexpr int kLevelsListed = 3;

    void Use(engine::Canvas& screen);
};

}  // namespace game
