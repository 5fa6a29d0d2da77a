// The main menu as a player sees it most: the level list over the map with its trains
// running, drawn by the software renderer, and the list scrolled by the wheel.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/ui/MainMenuIntro.h"

namespace {

struct MenuOnTheList {
    engine::Engine engine;
    engine::OffscreenTarget target{1280, 720};
    MenuOnTheList() {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        game::Level0Manager::AcceptForRun();
        game::MainMenuIntro::SetPlayAnimation(false);
        game::SceneLoader::ViewLevelSelect();
        engine::SceneManager::LoadScene(game::SceneLoader::kMainMenuIndex);
        // Every train out on the map, every card and picture drawn once.
        for (int i = 0; i < 60 * 10; ++i) Frame();
        engine::Input::Push(engine::Input::Kind::Move, {640, 400});
    }
    void Frame() {
        engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    }
};

void BM_MenuFrameDraw(benchmark::State& state) {
    MenuOnTheList menu;
    for (auto _ : state) engine::RenderSystem::DrawFrame();
}
BENCHMARK(BM_MenuFrameDraw)->Name("menu_frame_draw")->Unit(benchmark::kMillisecond);

// A notch down the list, then back up, every half second: glide, snap and the cards
// growing and fading as they pass the centre line.
void BM_MenuScrollFrame(benchmark::State& state) {
    MenuOnTheList menu;
    int frame = 0;
    auto step = [&] {
        if (frame % 30 == 0) engine::Input::PushWheel(frame % 60 == 0 ? -1.0f : 1.0f);
        ++frame;
        menu.Frame();
    };
    for (int i = 0; i < 120; ++i) step();
    bench::AllocationCounter::Reset();
    for (auto _ : state) step();
    auto perFrame = [&state](size_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["allocs_per_menu_scroll_frame_ours"] =
        perFrame(bench::AllocationCounter::Count());
    state.counters["allocs_per_menu_scroll_frame_process"] =
        perFrame(bench::AllocationCounter::ProcessCount());
}
BENCHMARK(BM_MenuScrollFrame)
    ->Name("menu_scroll_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
