#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

// Also right after AddComponent, before the enable hook has run.
bool AudioSource::Sounding() const {
    return Enabled() && Object().ActiveInHierarchy();
}

bool AudioSource::OwnsMainVoice() const {
    if (mainVoice < 0) return false;
    const Audio::Voice& v = Audio::VoiceAt(mainVoice);
    return v.Main && v.Source == Id();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    // The mixer cannot change a playing channel's looping: start it again.
    if (OwnsMainVoice() && Audio::VoiceAt(mainVoice).Loop != value) Play();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    for (int v = 0; v < Audio::kVoiceCount; ++v)
        if (Audio::VoiceAt(v).Source == Id()) Audio::SetVoiceGain(v, volume);
}

void AudioSource::Play() {
    if (OwnsMainVoice()) Audio::StopVoice(mainVoice);
    mainVoice = -1;
    if (Clip && Sounding()) mainVoice = Audio::StartVoice(Id(), *Clip, true, loop, volume, 1);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // The same clip twice in one frame would add up in phase, twice as loud: once is enough.
    for (int v = 0; v < Audio::kVoiceCount; ++v) {
        const Audio::Voice& voice = Audio::VoiceAt(v);
        if (voice.Source == Id() && voice.Clip == &clip && !voice.Main &&
            voice.Frame == Time::FrameCount())
            return;
    }
    if (Sounding())
        Audio::StartVoice(Id(), clip, false, false, volume, std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    bool any = false;
    for (int v = 0; v < Audio::kVoiceCount; ++v)
        if (Audio::VoiceAt(v).Source == Id()) {
            Audio::StopVoice(v);
            any = true;
        }
    mainVoice = -1;
    if (any) Audio::RecordStop(Id(), Clip);
}

void AudioSource::Pause() {
    if (OwnsMainVoice()) Audio::PauseVoice(mainVoice, true);
}

void AudioSource::UnPause() {
    if (OwnsMainVoice()) Audio::PauseVoice(mainVoice, false);
}

bool AudioSource::IsPlaying() const {
    return OwnsMainVoice() && !Audio::VoiceAt(mainVoice).Paused;
}

}  // namespace engine
