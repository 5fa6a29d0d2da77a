/*
 * Keeps one process-wide table of voices, a cache of clips by name and a ring of sound events, and
 * leaves the playing itself to whichever backend is installed. A name is turned into a clip once:
 * Make finds its length and file image, then the backend makes its own data from the image. Voices
 * and backend channels share their numbers, so a change to a voice is paired with a call to the
 * backend. Update has to run each frame, or ended voices are never freed and the table fills up.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/log/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    std::array<Audio::Voice, Audio::kVoiceCount> voices{};
    float masterVolume = 1;
    // A ring: `next` is where the next event goes.
    std::vector<SoundEvent> history = std::vector<SoundEvent>(Audio::kHistoryCapacity);
    uint64_t sequence = 0;
};

State& S() {
    static State state;
    return state;
}

// The count is raised before it is used, so the first event is number 1 and 0 can stand for "from
// the start". Event 4096 lands in slot 0, and event 4097 overwrites event 1 in slot 1.
void Record(SoundEvent::Kind what, ObjectId source, const AudioClip* clip, float gain) {
    State& s = S();
    ++s.sequence;
    s.history[s.sequence % Audio::kHistoryCapacity] = {s.sequence, Time::GameTime(), what,
                                                       clip,       source,           gain};
}

// A clip's length and, for a backend that sounds, its file image: an effect synthesised
// from assets/sound/NAME.json or a tune from assets/music/NAME.tune.
bool Make(AudioClip& clip, bool sounds, std::string& image, std::string& error) {
    std::filesystem::path effect = AssetFolder::Path() / "sound" / (clip.Name + ".json");
    // An effect wins over a tune of the same name, and one that exists but cannot be read is an
    // error, not a reason to try the tune.
    if (std::filesystem::exists(effect)) {
        auto sound = SoundSynth::Read(effect, error);
        if (!sound) return false;
        clip.Length = static_cast<double>(SoundSynth::SampleCount(*sound)) / SoundSynth::kRate;
        if (sounds) image = SoundSynth::Wav(SoundSynth::Render(*sound));
        return true;
    }
    auto score = MusicScore::Read(AssetFolder::Path() / "music" / (clip.Name + ".tune"), error);
    if (!score) return false;
    clip.Length = score->Length;
    image = std::move(score->Midi);
    return true;
}

bool Load(AudioBackend& backend, AudioClip& clip, std::string& error) {
    std::string image;
    return Make(clip, backend.Sounds(), image, error) && backend.Load(image, clip, error);
}

void UnloadAll() {
    State& s = S();
    // Voices go before the clips they point at. After the clear below, clip pointers handed out
    // earlier are dangling.
    for (int v = 0; v < Audio::kVoiceCount; ++v)
        if (s.voices[v].Busy()) s.backend->Stop(v);
    s.voices = {};
    for (auto& [name, clip] : s.clips)
        if (clip) s.backend->Unload(*clip);
    s.clips.clear();
}

}  // namespace

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    for (int v = 0; v < kVoiceCount; ++v)
        if (s.voices[v].Busy()) s.backend->Stop(v);
    // The data belongs to the old backend, so it is released there before the new one fills the
    // same object. Names cached as missing are skipped and stay missing.
    for (auto& [name, clip] : s.clips) {
        if (!clip) continue;
        s.backend->Unload(*clip);
        std::string error;
        // A clip the new backend cannot read plays silence where it is held.
        if (!Load(*backend, *clip, error)) {
            Log::Error(error);
            *clip = {name, 0, nullptr};
        }
    }
    s.backend = std::move(backend);
    s.backend->SetMasterVolume(s.masterVolume);
    // A clip that failed above has length 0, so its voice is freed; the others start from the
    // beginning under their old numbers.
    for (int v = 0; v < kVoiceCount; ++v) {
        Voice& voice = s.voices[v];
        if (voice.Busy() && voice.Clip->Length > 0)
            s.backend->Start(v, *voice.Clip, voice.Loop, voice.Gain * voice.Scale);
        else
            voice = {};
    }
}

const AudioClip* Audio::Clip(std::string_view name) {
    State& s = S();
    // A null entry counts as found, so a missing name returns null without touching the files
    // again.
    if (auto found = s.clips.find(name); found != s.clips.end()) return found->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->Name = name;
    std::string error;
    if (!Load(*s.backend, *clip, error)) {
        Log::Error(error);
        clip.reset();  // remembered as missing, so a bad name logs once
    }
    return s.clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

float Audio::MasterVolume() {
    return S().masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    // Kept as well as sent on, because UseBackend has to give it to the next backend.
    S().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    S().backend->SetMasterVolume(S().masterVolume);
}

const Audio::Voice& Audio::VoiceAt(int voice) {
    return S().voices[voice];
}

std::vector<SoundEvent> Audio::History() {
    std::vector<SoundEvent> events;
    ForEachSince(0, [&events](const SoundEvent& e) { events.push_back(e); });
    return events;
}

void Audio::ForEachSince(uint64_t sequence, const std::function<void(const SoundEvent&)>& f) {
    const State& s = S();
    // Skips what the ring has overwritten: with 5000 events recorded and `sequence` 0, the walk
    // starts at 5000 - 4096 + 1 = 905.
    uint64_t first =
        std::max(sequence + 1,
                 s.sequence >= kHistoryCapacity ? s.sequence - kHistoryCapacity + 1 : uint64_t{1});
    for (uint64_t n = first; n <= s.sequence; ++n) f(s.history[n % kHistoryCapacity]);
}

uint64_t Audio::LastSequence() {
    return S().sequence;
}

int Audio::StartVoice(ObjectId source, const AudioClip& clip, bool main, bool loop, float gain,
                      float scale) {
    State& s = S();
    auto free =
        std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return !v.Busy(); });
    if (free == s.voices.end()) return -1;  // a full mixer drops the newcomer
    int voice = static_cast<int>(free - s.voices.begin());
    *free = {source, &clip, main, loop, false, scale, Time::FrameCount(), gain};
    s.backend->Start(voice, clip, loop, gain * scale);
    Record(main ? SoundEvent::Kind::Play : SoundEvent::Kind::OneShot, source, &clip, gain * scale);
    return voice;
}

// Writes no event; the source calls RecordStop once, however many voices it ended.
void Audio::StopVoice(int voice) {
    S().backend->Stop(voice);
    S().voices[voice] = {};
}

void Audio::PauseVoice(int voice, bool paused) {
    State& s = S();
    s.voices[voice].Paused = paused;
    if (paused)
        s.backend->Pause(voice);
    else
        s.backend->Resume(voice);
}

void Audio::SetVoiceGain(int voice, float gain) {
    S().voices[voice].Gain = gain;
    S().backend->SetGain(voice, gain * S().voices[voice].Scale);
}

void Audio::RecordStop(ObjectId source, const AudioClip* clip) {
    Record(SoundEvent::Kind::Stop, source, clip, 0);
}

void Audio::Update(double unscaledDelta) {
    State& s = S();
    // Comes before the Busy checks because a backend may start a waiting voice here.
    s.backend->Advance(unscaledDelta);
    for (int v = 0; v < kVoiceCount; ++v)
        if (s.voices[v].Busy() && !s.backend->Busy(v)) s.voices[v] = {};
}

void Audio::Reset() {
    // Runs while the backend that loaded the clips is still installed.
    UnloadAll();
    State& s = S();
    s.backend = std::make_unique<NullAudioBackend>();
    s.masterVolume = 1;
    // Old entries stay in the ring, but with the count at 0 ForEachSince reaches none of them.
    s.sequence = 0;
}

}  // namespace engine
