#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound card through SDL_mixer: one mixer channel per voice.
class MixerAudioBackend : public AudioBackend {
public:
    // None, with `error` set, when no device opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    bool Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) override;
    void Unload(AudioClip& clip) override;
    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool Busy(int voice) override;
    void SetMasterVolume(float volume) override;

private:
    MixerAudioBackend() = default;
};

}  // namespace engine
