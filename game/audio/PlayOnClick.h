#pragma once

#include "game/audio/PlaySoundBase.h"

namespace game {

// Plays when the button on its object is clicked.
class PlayOnClick : public PlaySoundBase {
public:
    void Start() override;
};

}  // namespace game
