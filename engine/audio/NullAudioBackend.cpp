#include "engine/audio/NullAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"

namespace engine {

bool NullAudioBackend::Load(const std::filesystem::path& file, AudioClip& clip,
                            std::string& error) {
    SDL_AudioSpec wave;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wave, &buffer, &length)) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    clip.Length = static_cast<double>(length) / frameBytes / wave.freq;
    return true;
}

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
