#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace testing_support {

// How often the null backend's record shows `clip` started that way.
inline int Count(engine::SoundEvent::Kind what, std::string_view clip) {
    int n = 0;
    for (const engine::SoundEvent& e : engine::Audio::History())
        n += e.What == what && e.Clip && e.Clip->Name == clip;
    return n;
}
inline int OneShots(std::string_view clip) {
    return Count(engine::SoundEvent::Kind::OneShot, clip);
}
// The voices that play `clip` now, and the gain of the last one started.
inline int Voices(std::string_view clip) {
    int n = 0;
    for (int v = 0; v < engine::Audio::kVoiceCount; ++v) {
        const engine::AudioClip* c = engine::Audio::VoiceAt(v).Clip;
        n += c && c->Name == clip;
    }
    return n;
}

}  // namespace testing_support
