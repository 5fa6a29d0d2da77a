#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Voices add up: room for the music, the running noise and two effects at their peaks
// together, so the mix never clips.
constexpr float kHeadroom = 0.6f;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

Mix_Chunk* Chunk(const AudioClip& clip) {
    return static_cast<Mix_Chunk*>(clip.Data);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio: ") + SDL_GetError();
        return nullptr;
    }
    // Small buffers keep a tap's click close to the tap.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Audio::kVoiceCount);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Load(const std::filesystem::path& file, AudioClip& clip,
                             std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = file.string() + ": " + Mix_GetError();
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    clip.Length = static_cast<double>(chunk->alen) / frameBytes / frequency;
    clip.Data = chunk;
    return true;
}

void MixerAudioBackend::Unload(AudioClip& clip) {
    Mix_FreeChunk(Chunk(clip));
    clip.Data = nullptr;
}

void MixerAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float gain) {
    Mix_Volume(voice, MixerVolume(gain));
    Mix_PlayChannel(voice, Chunk(clip), loop ? -1 : 0);
}

void MixerAudioBackend::SetGain(int voice, float gain) {
    Mix_Volume(voice, MixerVolume(gain));
}

void MixerAudioBackend::Stop(int voice) {
    Mix_HaltChannel(voice);
}

void MixerAudioBackend::Pause(int voice) {
    Mix_Pause(voice);
}

void MixerAudioBackend::Resume(int voice) {
    Mix_Resume(voice);
}

bool MixerAudioBackend::Busy(int voice) {
    return Mix_Playing(voice) != 0;
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume * kHeadroom));
}

}  // namespace engine
