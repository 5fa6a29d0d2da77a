#pragma once

#include <array>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: each voice only counts down its clip's length in the frames' real
// time, so headless runs end one-shots exactly where a device would.
class NullAudioBackend : public AudioBackend {
public:
    bool Load(const std::string& /*image*/, AudioClip& /*clip*/, std::string& /*error*/) override {
        return true;
    }
    void Unload(AudioClip& /*clip*/) override {}
    bool Sounds() const override { return false; }
    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int /*voice*/, float /*gain*/) override {}
    void Stop(int voice) override { voices[voice] = {}; }
    void Pause(int voice) override { voices[voice].paused = true; }
    void Resume(int voice) override { voices[voice].paused = false; }
    bool Busy(int voice) override { return voices[voice].busy; }
    void SetMasterVolume(float /*volume*/) override {}
    void Advance(double seconds) override;

private:
    struct Voice {
        bool busy = false;
        bool loop = false;
        bool paused = false;
        double left = 0;
    };
    std::array<Voice, Audio::kVoiceCount> voices{};
};

}  // namespace engine
