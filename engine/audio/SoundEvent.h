#pragma once

#include <cstdint>

#include "engine/scene/EngineObject.h"

namespace engine {

class AudioClip;

// One line of what the audio did: a clip started, started once over the rest, or a
// source's sounds stopped (by a call, or with its object).
struct SoundEvent {
    enum class Kind { Play, OneShot, Stop };

    uint64_t Sequence = 0;  // counts from 1 over the run
    double Time = 0;        // game time
    Kind What = Kind::Play;
    const AudioClip* Clip = nullptr;
    ObjectId Source;
    float Gain = 0;  // the voice's own, before the master volume
};

}  // namespace engine
