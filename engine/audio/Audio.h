#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundEvent.h"
#include "engine/scene/EngineObject.h"

namespace engine {

class AudioClip;

// The engine's sound: the loaded clips, the voices the audio sources play on, the
// master volume and a record of what started and stopped. Headless runs and tests
// play on the null backend; a windowed run hands in the sound card's.
class Audio {
public:
    static constexpr int kVoiceCount = 32;
    static constexpr size_t kHistoryCapacity = 4096;

    struct Voice {
        ObjectId Source;
        const AudioClip* Clip = nullptr;
        bool Main = false;  // the source's own clip, not a one-shot over it
        bool Loop = false;
        bool Paused = false;
        float Scale = 1;    // a one-shot's volume relative to its source
        int64_t Frame = 0;  // when it started
        float Gain = 1;     // its source's volume
        bool Busy() const { return Clip != nullptr; }
    };

    // Clips loaded so far are loaded again in place (what holds them keeps them), and
    // what plays starts again on the new backend.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // An effect synthesised from assets/sound/NAME.json or a tune from
    // assets/music/NAME.tune, made on first use; none (with the error logged) when it
    // cannot be read.
    static const AudioClip* Clip(std::string_view name);

    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // The voices as they stand, and the record of the last kHistoryCapacity events.
    static const Voice& VoiceAt(int voice);
    static std::vector<SoundEvent> History();
    // The events after `sequence`, oldest first, without allocating.
    static void ForEachSince(uint64_t sequence, const std::function<void(const SoundEvent&)>& f);
    static uint64_t LastSequence();

    // For AudioSource. A voice number, or -1 when every voice is busy.
    static int StartVoice(ObjectId source, const AudioClip& clip, bool main, bool loop, float gain,
                          float scale);
    static void StopVoice(int voice);
    static void PauseVoice(int voice, bool paused);
    static void SetVoiceGain(int voice, float gain);
    static void RecordStop(ObjectId source, const AudioClip* clip);

    // Once per frame: frees the voices whose clip has ended.
    static void Update(double unscaledDelta);
    // Stops everything, unloads the clips and goes back to the null backend.
    static void Reset();
};

}  // namespace engine
