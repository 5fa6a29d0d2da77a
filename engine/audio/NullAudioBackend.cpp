/*
 * Start overwrites a voice's whole slot; Advance drains those neither paused nor looping, so a
 * loop stays busy until Stop or another Start.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void NullAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float /*gain*/) {
    voices[voice] = {true, loop, false, clip.Length};
}

void NullAudioBackend::Advance(double seconds) {
    for (Voice& v : voices) {
        if (!v.busy || v.paused || v.loop) continue;
        v.left -= seconds;
        if (v.left <= 0) v = {};
    }
}

}  // namespace engine
