// Engine frame costs: per-frame hooks, routines and events at the scale of a busy level.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace {

// Gives each object work in both hooks: the fixed step moves x, and Update writes it to the
// transform.
class Mover : public engine::Component {
public:
    void FixedUpdate() override { x += 0.02f; }
    void Update() override { Object().transform.SetLocalPosition({x, 0}); }
    float x = 0;
};

// Never finishes, so every object keeps a live routine that wakes about every 0.1 s for the whole
// benchmark.
engine::Routine Waiter() {
    for (;;) co_await engine::wait::Seconds(0.1);
}

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("Mover");
        o.AddComponent<Mover>();
        engine::Routines::Start(o, Waiter());
    }
    // One frame outside the timing, so first-frame work on the new objects is not measured.
    engine.Frame(engine::HeadlessHost::kFrameSeconds);
    for (auto _ : state) engine.Frame(engine::HeadlessHost::kFrameSeconds);
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)
    ->Name("engine_frame_1000_components")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// Times one Raise with 16 subscribers; each adds 1, so a Raise adds 16 to the sum.
void BM_EventRaise(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < 16; ++i) event.Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) event.Raise(1);
    // Uses the sum, so the optimiser cannot drop the handlers' work.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise)->Name("event_raise_16");

}  // namespace
