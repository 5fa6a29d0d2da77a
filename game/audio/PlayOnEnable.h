#pragma once

#include "game/audio/PlaySoundBase.h"

namespace game {

// Plays each time it is enabled (a star that shows, a panel that opens).
class PlayOnEnable : public PlaySoundBase {
public:
    void OnEnable() override { Play(); }
};

}  // namespace game
