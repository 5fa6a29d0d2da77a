// Drawing level 1 with the software renderer, as headless pictures do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorFile.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"

namespace {

struct LevelOne {
    engine::Engine engine;
    engine::OffscreenTarget target{1280, 720};
    explicit LevelOne(int level = 1) {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(level - 1));
        // Mid-level: every train on the field, every picture rasterised once.
        for (int i = 0; i < 60 * 20; ++i)
            engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    }
};

// The world alone: the level's display switched off.
void BM_FrameDraw(benchmark::State& state) {
    LevelOne level;
    engine::SceneManager::ActiveScene().FindRoot("hud")->SetActive(false);
    for (auto _ : state) engine::RenderSystem::DrawFrame();
}
BENCHMARK(BM_FrameDraw)->Name("frame_draw")->Unit(benchmark::kMillisecond);

// The busiest map, with its trees, weather, smoke, gauges and shadows.
void BM_FrameDrawLevel3(benchmark::State& state) {
    LevelOne level(3);
    engine::SceneManager::ActiveScene().FindRoot("hud")->SetActive(false);
    for (auto _ : state) engine::RenderSystem::DrawFrame();
}
BENCHMARK(BM_FrameDrawLevel3)->Name("frame_draw_level03")->Unit(benchmark::kMillisecond);

// The same frame with the level's display: the time left and the progress as labels.
void BM_UiFrameDraw(benchmark::State& state) {
    LevelOne level;
    for (auto _ : state) engine::RenderSystem::DrawFrame();
}
BENCHMARK(BM_UiFrameDraw)->Name("ui_frame_draw")->Unit(benchmark::kMillisecond);

// The control: one component that allocates every frame, so a counter that reads 0
// without it is known to be counting.
class Allocating : public engine::Component {
public:
    void Update() override {
        text = std::string(64, 'x');
        benchmark::DoNotOptimize(text.data());
    }
    std::string text;
};

// The level timer as a label: laid out again every frame from the time left, so its
// text changes every second, and drawn over the level in screen space.
class TimerLabel : public engine::Renderer2D {
public:
    void Awake() override {
        style.Fonts = engine::Fonts::For("English", engine::FontWeight::Bold);
        style.Size = 48;
        style.Align = engine::TextAlign::Center;
        paint.OutlinePixels = 3;
    }
    void Draw(engine::DrawList& list) override {
        int left = std::max(0, 119 - static_cast<int>(engine::Time::GameTime()));
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", left / 60, left % 60);
        layout.Build(text, style, {240, 80});
        layout.Draw(list, {520, 20}, paint);
    }
    engine::TextStyle style;
    engine::TextPaint paint;
    engine::TextLayout layout;
};

// Effects over the level's own music and running noise: a one-shot every few frames
// and the switch flipped now and then, as a busy player hears them.
class Sounds : public engine::Component {
public:
    void Update() override {
        if (++frame % 10 == 0) game::SoundManager::PlaySound(star);
        if (frame % 25 == 0) game::SoundManager::PlaySound(click, 0.5f);
        if (frame % 120 == 0) game::SoundManager::ToggleSoundVolume();
    }
    const engine::AudioClip* star = engine::Audio::Clip("star");
    const engine::AudioClip* click = engine::Audio::Clip("button_click");
    int frame = 0;
};

enum class Extra { None, Control, TimerLabel, Sounds };

// Whole frames, drawing included: allocations by our code, and by everyone.
void SteadyFrames(benchmark::State& state, const std::string& figure, Extra extra) {
    LevelOne level;
    if (extra == Extra::Control) engine::SceneObject::Create("Control").AddComponent<Allocating>();
    if (extra == Extra::Sounds) {
        engine::SceneObject::Create("Sounds").AddComponent<Sounds>();
        // Every entry made once.
        for (int i = 0; i < 240; ++i) level.engine.Frame(1.0 / 60);
    }
    if (extra == Extra::TimerLabel) {
        engine::SceneObject::Create("Timer").AddComponent<TimerLabel>();
        // Ten seconds of the timer first: every digit met and in the atlas.
        for (int i = 0; i < 600; ++i)
            level.engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    }
    level.engine.Frame(1.0 / 60);
    bench::AllocationCounter::Reset();
    for (auto _ : state) level.engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    auto perFrame = [&state](size_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters[figure + "_ours"] = perFrame(bench::AllocationCounter::Count());
    state.counters[figure + "_process"] = perFrame(bench::AllocationCounter::ProcessCount());
}

// Level 1 with its display: 600 frames are ten seconds of the timer, ten texts.
void BM_SteadyFrame(benchmark::State& state) {
    SteadyFrames(state, "allocs_per_frame", Extra::None);
}
BENCHMARK(BM_SteadyFrame)->Name("steady_frame")->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SteadyFrameSounds(benchmark::State& state) {
    SteadyFrames(state, "allocs_per_frame_sounds", Extra::Sounds);
}
BENCHMARK(BM_SteadyFrameSounds)
    ->Name("steady_frame_sounds")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

void BM_SteadyFrameControl(benchmark::State& state) {
    SteadyFrames(state, "allocs_per_frame_control", Extra::Control);
}
BENCHMARK(BM_SteadyFrameControl)
    ->Name("steady_frame_control")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// 600 frames: ten seconds of the timer, ten different texts.
void BM_SteadyFrameTimerLabel(benchmark::State& state) {
    SteadyFrames(state, "allocs_per_frame_timer_label", Extra::TimerLabel);
}
BENCHMARK(BM_SteadyFrameTimerLabel)
    ->Name("steady_frame_timer_label")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// Level 1 under the test screen, with what moves on an interface in play: the pointer
// sliding over the buttons, a pulse every half second and a bar filling forever.
void BM_SteadyUiFrame(benchmark::State& state) {
    LevelOne level;
    std::string error;
    auto layout = engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("test_screen"), error);
    auto animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!layout || !animations) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    auto* root = canvas.Object().GetComponent<engine::RectTransform>();
    auto* pulse = root->Find<engine::Animator>("button_play");
    auto* bar = root->Find<engine::Image>("progress_fill");
    engine::Tweens::To<float>(*bar, 0, 1, 2, [bar](float v) { bar->FillAmount = v; }).SetLoops(-1);
    int frame = 0;
    auto step = [&] {
        float x = 300 + static_cast<float>(frame % 120) * 6;
        engine::Input::Push(engine::Input::Kind::Move, {x, 560});
        if (frame % 30 == 0) pulse->SetTrigger("Pulse");
        ++frame;
        level.engine.Frame(1.0 / 60, [] { engine::RenderSystem::DrawFrame(); });
    };
    for (int i = 0; i < 240; ++i) step();
    bench::AllocationCounter::Reset();
    for (auto _ : state) step();
    auto perFrame = [&state](size_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["allocs_per_ui_frame_ours"] = perFrame(bench::AllocationCounter::Count());
    state.counters["allocs_per_ui_frame_process"] =
        perFrame(bench::AllocationCounter::ProcessCount());
}
BENCHMARK(BM_SteadyUiFrame)
    ->Name("ui_steady_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
