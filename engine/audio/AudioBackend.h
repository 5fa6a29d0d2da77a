#pragma once

#include <string>

namespace engine {

class AudioClip;

// What plays the voices: SDL_mixer on a real device, a clock in headless runs and
// tests. A voice is a channel number below Audio::kVoiceCount.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Fills the clip's data from a file image in memory: a WAV of the synthesiser's or
    // a MIDI tune. False with `error` set.
    virtual bool Load(const std::string& image, AudioClip& clip, std::string& error) = 0;
    virtual void Unload(AudioClip& clip) = 0;
    // False for a backend that only keeps time: it is given no file images to load.
    virtual bool Sounds() const { return true; }
    virtual void Start(int voice, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Still sounding, or paused before its end.
    virtual bool Busy(int voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Once per frame with the real time gone by.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine
