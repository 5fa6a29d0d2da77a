// The cost of one fixed step with the field full of trains, as endless runs end up:
// the stress level (40 trains of 5 carriages on 20 tracks, a station on every track)
// played endless with its first 10, 20 and all 40 trains, and how the cost grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelFile.h"
#include "game/level/TrainSpawner.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kSteps = 1500;
constexpr int kScene = 50;

// The p95 of a step, in microseconds, once `trains` of the stress level are all in.
double StepP95(const game::LevelData& stress, size_t trains) {
    engine::Engine engine;
    engine::Random::Seed(1);
    game::GameLayers::ConfigurePhysics();
    game::SceneTable::RegisterAll();
    game::GameModeManager::ChangeGameMode(game::GameMode::Endless, false);
    game::LevelData level = stress;
    level.trains.resize(std::min(trains, level.trains.size()));
    engine::SceneManager::Register(kScene, "Stress", [level](engine::Scene&) {
        game::LevelSceneBuilder::Build(level, false);
    });
    engine::SceneManager::LoadScene(kScene);

    std::vector<double> micros;
    micros.reserve(kSteps);
    bool measuring = false;
    Clock::time_point begun;
    engine::Engine::OnReadInput().Subscribe([&] { begun = Clock::now(); });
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
    while (spawned() < level.trains.size() && engine::Time::GameTime() < 60)
        engine.Frame(engine::HeadlessHost::kFrameSeconds);
    measuring = true;
    while (micros.size() < kSteps) engine.Frame(engine::HeadlessHost::kFrameSeconds);
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() * 95 / 100];
}

void BM_SimStepStress(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        std::optional<game::LevelData> stress =
            game::LevelFile::Load(std::string(TRAMVALE_BENCH) + "/levels/stress.json", error);
        if (!stress) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::map<size_t, double> p95;
        for (size_t trains : {10, 20, 40}) {
            p95[trains] = StepP95(*stress, trains);
            state.counters["sim_step_p95_us_stress_" + std::to_string(trains)] = p95[trains];
        }
        state.counters["sim_step_p95_us_stress"] = p95[40];
        // The exponent k of p95 ~ trains^k from 10 to 40 trains: 1 is linear.
        state.counters["sim_step_scaling"] = std::log(p95[40] / p95[10]) / std::log(4.0);
    }
}
BENCHMARK(BM_SimStepStress)->Name("sim_steps_stress")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
