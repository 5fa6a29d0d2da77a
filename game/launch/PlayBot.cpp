/*
 * Plays by pushing pointer events into the engine's input. A routine begun in Start loops for as
 * long as it is kept running: it waits, picks a train and perhaps a target, then sends a press,
 * any moves and a release. The choices and pauses all draw on one generator, so adding, removing
 * or reordering a draw changes what a given seed plays.
 */
#include "game/launch/PlayBot.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/level/TrainSpawner.h"
#include "game/scenes/TrackBuilder.h"
#include "game/track/Path.h"
#include "game/track/PathPoints.h"
#include "game/vehicles/Train.h"

namespace game {
namespace {

// Events are pushed in screen coordinates, so without a main camera the event is dropped while the
// gesture's timing goes on.
void Pointer(engine::Input::Kind kind, engine::Vec2 world) {
    if (const engine::Camera* camera = engine::Camera::Main())
        engine::Input::Push(kind, camera->WorldToScreen(world, engine::RenderSystem::ViewSize()));
}

// A finger moves about 15 world units a second; a drag's move is sent every frame.
engine::Routine Play(PlayBot* bot) {
    using Kind = engine::Input::Kind;
    for (;;) {
        // Waits 0.6 to 2.2 seconds. Being first in the loop, it also keeps the continue below from
        // spinning without giving up the frame.
        co_await engine::wait::Seconds(0.6 + 1.6 * bot->Unit());
        bool tap = bot->Unit() < 0.3f;
        Train* train = bot->AnyTrain();
        engine::Vec2 to;
        // A tap skips the search for a target, and so uses none of its random draws.
        if (!train || (!tap && !bot->PointOnAnotherTrack(*train, to))) continue;
        if (tap) {
            // Copied before the wait, so the release lands where the press did, and the train is
            // not touched again after a wait during which it may go away.
            engine::Vec2 at = train->Position();
            Pointer(Kind::Down, at);
            co_await engine::wait::Seconds(0.05 + 0.1 * bot->Unit());
            Pointer(Kind::Up, at);
            continue;
        }
        engine::Vec2 from = train->FrontPosition();
        Pointer(Kind::Down, from);
        co_await engine::wait::NextFrame();
        // A drag of 30 units takes 30 / 15 + 0.1 = 2.1 seconds, about 126 moves at 60 frames a
        // second. The added 0.1 keeps the division below from being by zero when both ends
        // coincide.
        float seconds = (to - from).Length() / 15.0f + 0.1f;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Pointer(Kind::Move, from + (to - from) * (t / seconds));
            co_await engine::wait::NextFrame();
        }
        // The loop ends before t reaches the full time, so this move brings the pointer exactly
        // onto the target.
        Pointer(Kind::Move, to);
        co_await engine::wait::Seconds(0.1 + 0.2 * bot->Unit());
        Pointer(Kind::Up, to);
    }
}

}  // namespace

void PlayBot::Awake() {
    engine::SceneManager::DontDestroyOnLoad(Object());
}

// At the first frame, once the seed is set.
void PlayBot::Start() {
    engine::Routines::Start(Object(), Play(this));
}

float PlayBot::Unit() {
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2 to the 24th. The
    // largest result is 16777215 / 16777216, so rounding cannot give 1 and an index scaled from it
    // stays inside its list.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

Train* PlayBot::AnyTrain() {
    TrainSpawner* spawner = TrainSpawner::Instance();
    if (!spawner || spawner->Spawned().empty()) return nullptr;
    const auto& spawned = spawner->Spawned();
    auto index = static_cast<size_t>(Unit() * static_cast<float>(spawned.size()));
    return spawned[index].Get();
}

bool PlayBot::PointOnAnotherTrack(const Train& train, engine::Vec2& point) {
    std::vector<Path*> tracks;
    for (const auto& [id, path] : TrackBuilder::TracksOf(engine::SceneManager::ActiveScene()))
        if (path != train.CurrentPath()) tracks.push_back(path);
    // Leaves before any draw, and a drag is then given up until the next round.
    if (tracks.empty()) return false;
    Path* track = tracks[static_cast<size_t>(Unit() * static_cast<float>(tracks.size()))];
    PathPoints& points = track->GetPathPoints();
    point = points.GetPointAtDistance(Unit() * points.TotalDistance()).XY();
    return true;
}

}  // namespace game
