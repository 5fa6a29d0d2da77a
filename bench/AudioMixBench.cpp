// The mixer's cost: a minute of level 3 with its music, running noise and effects
// through SDL_mixer (the disk driver into /dev/null, which paces itself as a sound
// card does), and the CPU time of SDL's audio thread over the wall time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameLayers.h"
#include "game/launch/GameStatics.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"

namespace {

// Seconds of CPU the threads SDL names for audio have used.
double AudioThreadSeconds() {
    double ticks = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("SDLAudio", 0) != 0) continue;
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i) fields >> skip;  // up to utime, field 14
        double user = 0;
        double system = 0;
        fields >> user >> system;
        ticks += user + system;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class Effects : public engine::Component {
public:
    void Update() override {
        if (++frame % 20 == 0) game::SoundManager::PlaySound(star);
    }
    const engine::AudioClip* star = engine::Audio::Clip("star");
    int frame = 0;
};

void BM_AudioMix(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    // The run's reset forgets the data folder: keep the bench's own, never the player's.
    const std::filesystem::path data = engine::DataFolder::Path();
    auto reset = [&data] {
        game::GameStatics::Reset();
        std::string ignored;
        engine::DataFolder::Set(data, ignored);
    };
    {
        engine::Engine engine;
        reset();
        std::string error;
        auto mixer = engine::MixerAudioBackend::Open(error);
        if (!mixer) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::MixerAudioBackend* tunes = mixer.get();
        engine::Audio::UseBackend(std::move(mixer));
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(2));
        engine.Frame(1.0 / 60);
        tunes->WaitForTunes();  // the music renders in the background: it plays all minute
        engine::SceneObject::Create("Effects").AddComponent<Effects>();
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            double cpu = AudioThreadSeconds();
            Clock::time_point start = Clock::now();
            for (int frame = 1; frame <= 60 * 60; ++frame) {
                engine.Frame(1.0 / 60);
                std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 16667));
            }
            double wall = std::chrono::duration<double>(Clock::now() - start).count();
            state.counters["audio_mix_cpu_share"] = (AudioThreadSeconds() - cpu) / wall * 100;
        }
    }
    reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
BENCHMARK(BM_AudioMix)->Name("audio_mix")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
