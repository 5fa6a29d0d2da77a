#pragma once

#include "engine/scene/Component.h"

namespace game {

// At the level's end the effects fade out over `FadeOutDuration`, then come back for
// the score screen. The fade is a passing one: the player's sound switch is untouched.
class LevelSound : public engine::Component {
public:
    float FadeOutDuration = 3;

    void Start() override;
};

}  // namespace game
