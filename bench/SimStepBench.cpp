// The cost of one fixed step of the busiest level: every train on the field and a
// stored solution dragging routes, timed step by step so the slow ones show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/input/InputScript.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/scenes/SceneTable.h"

namespace {

using Clock = std::chrono::steady_clock;

// Level 30 has the most trains of the shipped levels.
constexpr int kLevel = 30;
// Its stored solution lets the last of the six trains in at step 860 and wins at step
// 3779: 2,500 steps are all of them in play (sim_step_level_still_on says so).
constexpr size_t kSteps = 2500;

// The game set up as a run is, and a level's stored solution; nothing, with the state
// told why, when it cannot be read.
std::optional<engine::InputScript> PrepareLevel(benchmark::State& state, int level) {
    engine::Random::Seed(1);
    game::GameLayers::ConfigurePhysics();
    game::SceneTable::RegisterAll();
    char name[32];
    std::snprintf(name, sizeof name, "/solutions/level%02d.jsonl", level);
    std::string error;
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(std::string(TRAMVALE_TESTS) + name, error);
    if (!script) state.SkipWithError(error.c_str());
    return script;
}

// Whether the level is still being played, so the figures measured play, not its end.
double LevelStillOn() {
    game::LevelManager* manager = game::LevelManager::Instance();
    return manager && manager->LevelActive() ? 1 : 0;
}

void BM_SimStep(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine;
        std::optional<engine::InputScript> script = PrepareLevel(state, kLevel);
        if (!script) return;
        const int scene = game::SceneLoader::FromLevelToScene(kLevel - 1);
        std::string error;
        std::optional<game::LevelData> level =
            game::LevelFile::Load(game::SceneTable::LevelFileOf(scene), error);
        if (!level) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::SceneManager::LoadScene(scene);

        // A step runs from the end of the input stage (or of the step before) to its
        // end: every component's physics hook, then the Box2D step and its triggers.
        std::vector<double> micros;
        micros.reserve(kSteps);
        bool measuring = false;
        Clock::time_point begun;
        engine::Engine::OnReadInput().Subscribe([&] {
            script->PushDue(engine::Time::GameTime());
            begun = Clock::now();
        });
        engine::Engine::OnFixedStepEnd().Subscribe([&] {
            Clock::time_point now = Clock::now();
            if (measuring && micros.size() < kSteps)
                micros.push_back(std::chrono::duration<double, std::micro>(now - begun).count());
            begun = now;
        });
        auto spawned = [] {
            game::TrainSpawner* spawner = game::TrainSpawner::Instance();
            return spawner ? spawner->Spawned().size() : 0;
        };
        while (spawned() < level->trains.size() && engine::Time::GameTime() < 60)
            engine.Frame(engine::HeadlessHost::kFrameSeconds);
        measuring = true;
        while (micros.size() < kSteps) engine.Frame(engine::HeadlessHost::kFrameSeconds);

        std::sort(micros.begin(), micros.end());
        state.counters["sim_step_p95_us"] = micros[micros.size() * 95 / 100];
        state.counters["sim_step_max_us"] = micros.back();
        state.counters["sim_step_trains"] = static_cast<double>(spawned());
        state.counters["sim_step_level_still_on"] = LevelStillOn();
    }
}
BENCHMARK(BM_SimStep)->Name("sim_steps")->Unit(benchmark::kMillisecond)->Iterations(1);

// Its solution wins at 75.6 s: 75 s of it are the level in play throughout.
constexpr double kPlayedSeconds = 75;

// One level played by its stored solution in a fresh engine, timed while `playing` holds:
// simulated seconds per wall second, and whether the level was still on at the end. The
// first frame builds the scene, so start-up, which has its own figure, is left out.
struct Play {
    double speed = 0;
    bool stillOn = false;
};

template <class Playing>
std::optional<Play> PlayTimed(benchmark::State& state, int level, Playing playing) {
    engine::Engine engine;
    std::optional<engine::InputScript> script = PrepareLevel(state, level);
    if (!script) return std::nullopt;
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(level - 1));
    engine::Engine::OnReadInput().Subscribe([&] { script->PushDue(engine::Time::GameTime()); });
    engine.Frame(engine::HeadlessHost::kFrameSeconds);
    double begunAt = engine::Time::GameTime();
    Clock::time_point begun = Clock::now();
    while (playing()) engine.Frame(engine::HeadlessHost::kFrameSeconds);
    double wall = std::chrono::duration<double>(Clock::now() - begun).count();
    return Play{(engine::Time::GameTime() - begunAt) / wall, LevelStillOn() == 1};
}

// Simulated seconds per wall second of that level in play, here in this process. The
// best of a few plays, as the machine is shared: a busy neighbour only ever slows one
// down.
constexpr int kPlays = 3;

void BM_SimSpeed(benchmark::State& state) {
    for (auto _ : state) {
        double best = 0;
        for (int play = 0; play < kPlays; ++play) {
            std::optional<Play> played =
                PlayTimed(state, kLevel, [] { return engine::Time::GameTime() < kPlayedSeconds; });
            if (!played) return;
            best = std::max(best, played->speed);
            state.counters["sim_speed_level_still_on"] = played->stillOn ? 1 : 0;
        }
        state.counters["sim_speed_x"] = best;
    }
}
BENCHMARK(BM_SimSpeed)->Name("sim_speed")->Unit(benchmark::kMillisecond)->Iterations(1);

// The same figure for every level, each played by its stored solution until it is won:
// the slowest and the middle one, so the busiest level is not the whole story.
void BM_SimSpeedEveryLevel(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> speeds;
        for (int level = 1; level <= 30; ++level) {
            std::optional<Play> played = PlayTimed(
                state, level, [] { return LevelStillOn() == 1 && engine::Time::GameTime() < 200; });
            if (!played) return;
            speeds.push_back(played->speed);
        }
        std::sort(speeds.begin(), speeds.end());
        state.counters["sim_speed_x_slowest_level"] = speeds.front();
        state.counters["sim_speed_x_median_level"] = (speeds[14] + speeds[15]) / 2;
    }
}
BENCHMARK(BM_SimSpeedEveryLevel)
    ->Name("sim_speed_every_level")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
