/*
 * Plays each voice on the SDL_mixer channel of the same number. Effects are decoded inside Load,
 * while a tune is queued to a worker thread and its clip has no data until the render comes back.
 * Of the backend's members the worker touches only `rendered` and its mutex; Advance empties that
 * list, fills the clips and starts the voices waiting for them. A ticket number links a render to
 * its clip, so a result whose clip was unloaded meanwhile is recognised and freed.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/platform/BackgroundWorker.h"

namespace engine {

namespace {

// Voices add up: room for the music, the running noise and two effects at their peaks
// together, so the mix never clips.
constexpr float kHeadroom = 0.6f;
// The music sits under the effects.
constexpr float kMusicPeak = 0.35f;
// Debian's General MIDI soundfont (timgm6mb-soundfont); SDL_SOUNDFONTS overrides it.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// FitForLoop counts samples with these two, so they must match the format the device is opened
// with.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

Mix_Chunk* Chunk(const AudioClip& clip) {
    return static_cast<Mix_Chunk*>(clip.Data);
}

bool IsTune(const std::string& image) {
    return image.rfind("MThd", 0) == 0;
}

// FluidSynth's render runs on past the tune's end while notes ring out: that tail is
// laid over the head, as it sounds when the tune loops, and the whole brought to the
// music's level.
void FitForLoop(Mix_Chunk& chunk, double length) {
    auto* samples = reinterpret_cast<Sint16*>(chunk.abuf);
    size_t count = chunk.alen / sizeof(Sint16);
    // Truncated to whole frames before the channel count is applied, so left and right stay
    // paired: 2 seconds give 88200 frames, or 176400 samples.
    size_t loop = std::min(count, static_cast<size_t>(length * kRate) * kChannels);
    if (loop == 0) return;
    std::vector<float> mixed(samples, samples + loop);
    // The modulo wraps a tail longer than the tune round more than once. The sums are floats
    // because they can exceed 16 bits.
    for (size_t i = loop; i < count; ++i)
        mixed[(i - loop) % loop] += static_cast<float>(samples[i]);
    // Starting at 1 keeps a silent render from dividing by zero below.
    float top = 1;
    for (float s : mixed) top = std::max(top, std::abs(s));
    float gain = kMusicPeak * 32767 / top;
    for (size_t i = 0; i < loop; ++i)
        samples[i] = static_cast<Sint16>(std::lround(mixed[i] * gain));
    // Only the length shrinks; the buffer stays as allocated, and Mix_FreeChunk releases it whole.
    chunk.alen = static_cast<Uint32>(loop * sizeof(Sint16));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() : worker(std::make_unique<BackgroundWorker>()) {}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio: ") + SDL_GetError();
        return nullptr;
    }
    // Small buffers keep a tap's click close to the tap.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        error = std::string("audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Audio::kVoiceCount);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    const char* chosen = std::getenv("SDL_SOUNDFONTS");
    std::string fonts = chosen && *chosen ? chosen : kSoundFont;
    std::error_code missing;
    // SDL_SOUNDFONTS may list several paths: of "/a.sf2:/b.sf2" only "/a.sf2" is tested, but the
    // full list is passed on.
    if (std::filesystem::is_regular_file(fonts.substr(0, fonts.find(':')), missing)) {
        Mix_SetSoundFonts(fonts.c_str());
        backend->soundFont = true;
    } else {
        Log::Warning("audio: no soundfont at " + fonts + ", the music stays silent");
    }
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Goes first: a running job still uses this object and the open mixer. Once it is gone,
    // `rendered` can be read without the lock. Chunks held by clips are not freed here, so clips
    // must be unloaded before the backend is destroyed.
    worker.reset();
    for (const Rendered& r : rendered) Mix_FreeChunk(static_cast<Mix_Chunk*>(r.Chunk));
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Load(const std::string& image, AudioClip& clip, std::string& error) {
    if (IsTune(image)) {
        if (!soundFont) return true;  // silent, said once when the device opened
        uint64_t ticket = ++lastTicket;
        rendering[&clip] = ticket;
        // The job takes copies because the caller's image ends with the call and the clip may be
        // unloaded mid-render. SDL_RWFromConstMem does not copy either, so the captured image has
        // to live through the decoding.
        worker->Run([this, image, ticket, length = clip.Length, name = clip.Name] {
            Mix_Chunk* chunk =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
            std::string failure = chunk ? "" : "audio: " + name + ": " + Mix_GetError();
            if (chunk) FitForLoop(*chunk, length);
            std::lock_guard lock(renderedMutex);
            rendered.push_back({ticket, chunk, failure});
        });
        return true;
    }
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
    if (!chunk) {
        error = clip.Name + ": " + Mix_GetError();
        return false;
    }
    clip.Data = chunk;
    return true;
}

void MixerAudioBackend::Advance(double /*seconds*/) {
    std::vector<Rendered> done;
    {
        std::lock_guard lock(renderedMutex);
        if (rendered.empty()) return;
        // Swapping keeps the lock short; the clips and channels are then handled without it.
        done.swap(rendered);
    }
    for (const Rendered& r : done) {
        if (!r.Chunk) Log::Error(r.Error);  // logged here: the log is the main thread's
        auto found = std::find_if(rendering.begin(), rendering.end(),
                                  [&r](const auto& entry) { return entry.second == r.Ticket; });
        if (found == rendering.end()) {  // unloaded while it rendered
            Mix_FreeChunk(static_cast<Mix_Chunk*>(r.Chunk));
            continue;
        }
        AudioClip& clip = *found->first;
        // Must happen before Start: a failed tune has no data, and if it were still listed here
        // Start would put the voice back to waiting, busy for good.
        rendering.erase(found);
        clip.Data = r.Chunk;
        for (int v = 0; v < Audio::kVoiceCount; ++v) {
            Waiting w = waiting[v];
            if (w.Clip != &clip) continue;
            waiting[v] = {};
            Start(v, clip, w.Loop, w.Gain);  // a failed tune stays silent
            if (w.Paused) Mix_Pause(v);
        }
    }
}

void MixerAudioBackend::WaitForTunes() {
    worker->Wait();
    // Hands the finished chunks to their clips now instead of at the next frame.
    Advance(0);
}

void MixerAudioBackend::Unload(AudioClip& clip) {
    // A render still under way loses its ticket here, and Advance frees its chunk when it arrives.
    rendering.erase(&clip);
    for (Waiting& w : waiting)
        if (w.Clip == &clip) w = {};
    if (clip.Data) Mix_FreeChunk(Chunk(clip));
    clip.Data = nullptr;
}

void MixerAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float gain) {
    if (!clip.Data) {
        // A clip without data that is not being rendered is silent for good, so its voice is not
        // held and Audio::Update frees it.
        if (rendering.contains(const_cast<AudioClip*>(&clip)))
            waiting[voice] = {&clip, loop, false, gain};
        return;
    }
    Mix_Volume(voice, MixerVolume(gain));
    Mix_PlayChannel(voice, Chunk(clip), loop ? -1 : 0);
}

void MixerAudioBackend::SetGain(int voice, float gain) {
    // Set in both places, since the voice may be playing already or still waiting for its tune.
    waiting[voice].Gain = gain;
    Mix_Volume(voice, MixerVolume(gain));
}

void MixerAudioBackend::Stop(int voice) {
    waiting[voice] = {};
    Mix_HaltChannel(voice);
}

void MixerAudioBackend::Pause(int voice) {
    waiting[voice].Paused = true;
    Mix_Pause(voice);
}

void MixerAudioBackend::Resume(int voice) {
    waiting[voice].Paused = false;
    Mix_Resume(voice);
}

bool MixerAudioBackend::Busy(int voice) {
    // A waiting voice has to count as busy, or Audio::Update would free it before its tune is
    // ready. Mix_Playing also reports paused channels.
    return waiting[voice].Clip != nullptr || Mix_Playing(voice) != 0;
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    // Full volume gives 1 * 0.6 * 128 = 76.8, rounded to 77.
    Mix_MasterVolume(MixerVolume(volume * kHeadroom));
}

}  // namespace engine
