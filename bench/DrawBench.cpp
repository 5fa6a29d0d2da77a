// Drawing level 1 with the software renderer, as headless pictures do.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"

namespace {

struct LevelOne {
    engine::Engine engine;
    engine::OffscreenTarget target{1280, 720};
    LevelOne() {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
        // Mid-level: every train on the field, every picture rasterised once.
        for (int i = 0; i < 60 * 20; ++i)
            engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    }
};

void BM_FrameDraw(benchmark::State& state) {
    LevelOne level;
    for (auto _ : state) engine::RenderSystem::DrawFrame();
}
BENCHMARK(BM_FrameDraw)->Name("frame_draw")->Unit(benchmark::kMillisecond);

// Whole frames, drawing included; allocations by our code only (SDL and Box2D use malloc).
void BM_SteadyFrame(benchmark::State& state) {
    LevelOne level;
    bench::AllocationCounter::Reset();
    for (auto _ : state) level.engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    state.counters["allocs_per_frame_ours"] =
        static_cast<double>(bench::AllocationCounter::Count()) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrame)->Name("steady_frame")->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
