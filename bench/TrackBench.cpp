// Track searches and a busy scene of trains: the figures `make bench` reports.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/app/Engine.h"
#include "engine/curve/BezierPath.h"
#include "engine/random/Random.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/core/RotationHelper.h"
#include "game/core/SpawnManager.h"
#include "game/templates/TrainTemplates.h"
#include "game/track/Path.h"
#include "game/vehicles/Train.h"

namespace {

// The anchors are set before game::Path is added, so the path component joins an object that
// already has its curve. The batch lives until the function returns and so spans the whole build.
// The caller gets a reference, not ownership.
game::Path& MakeTrack(std::vector<engine::Vec2> anchors) {
    engine::AwakeBatch batch;
    engine::SceneObject& object = engine::SceneObject::Create("Track");
    object.SetLayer(game::GameLayers::Track);
    object.AddComponent<engine::BezierPath>().SetAnchors(std::move(anchors), std::nullopt, false);
    return object.AddComponent<game::Path>();
}

// A winding track of 2000 sampled points and positions scattered along it.
struct LongTrack {
    // Declared first so that it is constructed before the constructor body makes the track, and
    // destroyed after the other members.
    engine::Engine engine;
    game::Path* track;
    std::vector<engine::Vec3> queries;
    LongTrack() {
        // 41 anchors, 9.5 apart, run from x = -190 to x = 190, with y at -3 for even i and 3 for
        // odd i.
        std::vector<engine::Vec2> anchors;
        for (int i = 0; i <= 40; ++i)
            anchors.push_back({-190.0f + 9.5f * i, (i % 2 ? 3.0f : -3.0f)});
        track = &MakeTrack(anchors);
        engine.Frame(1.0 / 60);  // the collider enters the physics world
        const auto& points = track->GetPathPoints().ToList();
        // Each query is a random path point moved by up to 0.3 on each axis, so searches start
        // near the track but seldom exactly on a point.
        for (int i = 0; i < 256; ++i) {
            engine::Vec3 p = points[engine::Random::Index(points.Count())];
            queries.push_back(p + engine::Vec3{engine::Random::Between(-0.3f, 0.3f),
                                               engine::Random::Between(-0.3f, 0.3f)});
        }
    }
};

// The scene is built before the timed loop, so only the searches are measured. The counter reports
// the real number of points, and the queries are reused in a circle after the 256th.
void ClosestIndex(benchmark::State& state, bool lessPrecision) {
    LongTrack scene;
    game::PathPoints& points = scene.track->GetPathPoints();
    state.counters["points"] = points.Count();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(points.ClosestIndex(scene.queries[i], lessPrecision));
        i = (i + 1) % scene.queries.size();
    }
}

void BM_ClosestIndexFast(benchmark::State& state) {
    ClosestIndex(state, true);
}
void BM_ClosestIndexPrecise(benchmark::State& state) {
    ClosestIndex(state, false);
}
BENCHMARK(BM_ClosestIndexFast)->Name("closest_index_fast");
BENCHMARK(BM_ClosestIndexPrecise)->Name("closest_index_precise");

// Ten trains of five carriages, each on its own level track, driving and looping back.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Engine engine;
    game::GameLayers::ConfigurePhysics();
    for (int t = 0; t < 10; ++t) {
        // Tracks lie 2 apart, from y = -9 to y = 9, each with its middle anchor raised by 0.8.
        float y = -9.0f + 2.0f * t;
        game::Path& track = MakeTrack({{-20, y}, {0, y + 0.8f}, {20, y}});
        game::Train& train = *game::SpawnManager::Spawn(
            game::TrainTemplates::TrainOf(game::kTrainColors[t % 6]), engine::Vec3{});
        game::PathPoints& points = track.GetPathPoints();
        // Starts are staggered: trains 0 to 4 begin at times 0 to 0.4 along their tracks, and
        // trains 5 to 9 repeat those values.
        train.EngineObject()->transform.SetPosition(points.GetPointAtTime(0.1f * (t % 5)));
        train.EngineObject()->transform.SetRotation(
            game::RotationHelper::LookTowards2D(-points.GetDirectionAtTime(0.1f * (t % 5))));
        train.UpdateCarriageCount(5);
        train.SetCurrentPath(&track);
        train.SetMovementDirection(game::Direction::Forward);
    }
    // Long enough for every train to have looped back once.
    for (int i = 0; i < 50 * 30; ++i) engine.Frame(0.02);
    // Reset after the warm-up, so that allocations made while building and settling the scene stay
    // out of the count.
    bench::AllocationCounter::Reset();
    for (auto _ : state) engine.Frame(0.02);  // exactly one physics step per frame
    state.counters["allocs_per_physics_step"] =
        static_cast<double>(bench::AllocationCounter::Count()) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Name("physics_step")->Unit(benchmark::kMicrosecond);

}  // namespace
