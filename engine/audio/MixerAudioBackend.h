#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class BackgroundWorker;

// The sound card through SDL_mixer: one mixer channel per voice. Tunes are rendered
// by FluidSynth with the General MIDI soundfont on a worker thread, so start-up does
// not wait for them; a voice started before its tune is ready starts when it is.
class MixerAudioBackend : public AudioBackend {
public:
    // None, with `error` set, when no device opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    bool Load(const std::string& image, AudioClip& clip, std::string& error) override;
    void Unload(AudioClip& clip) override;
    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool Busy(int voice) override;
    void SetMasterVolume(float volume) override;
    void Advance(double seconds) override;
    // Blocks until every tune asked for is rendered (for measurements).
    void WaitForTunes();

private:
    MixerAudioBackend();

    struct Waiting {
        const AudioClip* Clip = nullptr;
        bool Loop = false;
        bool Paused = false;
        float Gain = 1;
    };
    struct Rendered {
        uint64_t Ticket;
        void* Chunk;
        std::string Error;
    };

    bool soundFont = false;
    uint64_t lastTicket = 0;
    std::map<AudioClip*, uint64_t> rendering;
    std::array<Waiting, Audio::kVoiceCount> waiting{};
    std::mutex renderedMutex;
    std::vector<Rendered> rendered;
    std::unique_ptr<BackgroundWorker> worker;  // last: joined before the rest goes
};

}  // namespace engine
