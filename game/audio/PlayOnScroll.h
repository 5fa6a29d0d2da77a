#pragma once

#include "game/audio/PlaySoundBase.h"

namespace game {

// Ticks as the scroll list on its object passes every `Step` canvas units, dragged,
// flung or wheeled.
class PlayOnScroll : public PlaySoundBase {
public:
    float Step = 160;

    void Start() override;

private:
    float lastTick = 0;
};

}  // namespace game
