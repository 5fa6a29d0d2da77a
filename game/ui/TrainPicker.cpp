/*
 * Lets keys or a gamepad pick a train and draw its route by standing in for a dragging finger.
 * Update reads the actions while the level takes input: Cycle moves the pick, Aim steers
 * InputManager to a track end and raises the train's drag event, and Confirm or Cancel ends the
 * aim. The static queries answer for the one enabled picker, held in live, and say no when there
 * is none.
 */
#include "game/ui/TrainPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RotationHelper.h"
#include "game/level/TrainSpawner.h"
#include "game/routes/InputManager.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/NavInput.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {
namespace {

// Null means the train is out of the player's hands: no input handler, an inactive one, or an
// object inactive in the scene.
VehicleInputHandler* Controls(const Vehicle& v) {
    auto* input = v.Object().GetComponent<VehicleInputHandler>();
    return input && input->Active() && v.Object().ActiveInHierarchy() ? input : nullptr;
}

engine::Vec2 ToScreen(engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreen(world, engine::RenderSystem::ViewSize()) : world;
}

// DrawRing takes a corner and a size, so half the width is taken off: a 42 pixel ring centred on
// (100, 100) starts at (79, 79).
void Ring(engine::DrawList& list, engine::Vec2 world, float across) {
    engine::Vec2 c = ToScreen(world);
    FocusNavigator::DrawRing(list, {c.x - across / 2, c.y - across / 2, across, across});
}

}  // namespace

bool TrainPicker::OwnsKeys() {
    const InputManager* input = InputManager::Instance();
    return live && input && input->ReceiveInput();
}

bool TrainPicker::HasPick() {
    return OwnsKeys() && live->Picked();
}

// Cancel clears aiming at once, so its frame is remembered too; otherwise a back button handled
// later in the same frame would act on the same press.
bool TrainPicker::TakesBack() {
    return live && (live->aiming || live->backFrame == engine::Time::FrameCount());
}

// Checked anew on each call, so a train that leaves the player's hands stops counting although
// picked still refers to it.
Vehicle* TrainPicker::Picked() const {
    Vehicle* v = picked.Get();
    return v && Controls(*v) ? v : nullptr;
}

void TrainPicker::OnEnable() {
    live = this;
}

void TrainPicker::OnDisable() {
    // Another picker may have been enabled in the meantime; its claim must stay.
    if (live == this) live = nullptr;
}

void TrainPicker::Update() {
    // The picked train can vanish or stop taking input in the middle of an aim, which then has no
    // one to finish it.
    if (aiming && !Picked()) Cancel();
    if (!OwnsKeys()) {
        if (aiming) Cancel();
        return;
    }
    using Action = NavInput::Action;
    if (NavInput::WentDown(Action::Back) && aiming) {
        Cancel();
        return;
    }
    if (aiming && NavInput::WentDown(Action::Confirm)) {
        Confirm();
        return;
    }
    if (NavInput::WentDown(Action::Next)) Cycle(1);
    if (NavInput::WentDown(Action::Previous)) Cycle(-1);
    Vehicle* vehicle = Picked();
    if (!vehicle) return;
    if (!aiming && NavInput::WentDown(Action::Press))
        if (VehicleInputHandler* input = Controls(*vehicle)) input->OnTap.Raise();
    for (const auto& a : NavInput::kDirections)
        if (NavInput::WentDown(a.action)) Aim(a.vector);
}

// In the order the trains came; those gone or out of the player's hands are skipped.
void TrainPicker::Cycle(int by) {
    const TrainSpawner* spawner = TrainSpawner::Instance();
    if (!spawner) return;
    const auto& trains = spawner->Spawned();
    auto count = static_cast<long>(trains.size());
    if (count == 0) return;
    if (aiming) Cancel();
    long at = -1;
    for (long i = 0; i < count; ++i)
        if (picked && trains[static_cast<size_t>(i)].Get() == picked.Get()) at = i;
    // With no pick, at is -1 and Next starts at 0. Previous needs 0 instead: of 3 trains it then
    // tries index 2, the last, where -1 would give 1.
    if (at < 0 && by < 0) at = 0;
    for (long step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. The last
        // step returns to the current train, so a lone one stays picked.
        long i = ((at + by * step) % count + count) % count;
        Train* train = trains[static_cast<size_t>(i)].Get();
        if (train && Controls(*train)) {
            picked = train;
            return;
        }
    }
}

// Runs once per picker, at the first aim, and keeps the result; only paths of the Normal type give
// ends.
void TrainPicker::FindEnds() {
    endsFound = true;
    engine::Scene& scene = engine::SceneManager::ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i)
        for (PathEndPoints* e : scene.Root(i).GetComponentsInChildren<PathEndPoints>()) {
            Path* path = e->GetPath();
            if (!path || path->PathType() != Path::Type::Normal) continue;
            ends.push_back((e->LeftPosition() + e->LeftDirection() * kAimInset).XY());
            ends.push_back((e->RightPosition() + e->RightDirection() * kAimInset).XY());
        }
}

// The ends within the cone around the pressed way, nearest first; the same way again
// takes the next of them.
void TrainPicker::Aim(engine::Vec2 screenDirection) {
    Vehicle* vehicle = Picked();
    InputManager* input = InputManager::Instance();
    if (!vehicle || !input) return;
    if (!endsFound) FindEnds();
    engine::Vec2 front = vehicle->FrontPosition();
    engine::Vec2 origin = ToScreen(front);
    order.clear();
    for (size_t i = 0; i < ends.size(); ++i) {
        // The angle is judged on the screen, where the key's direction has its meaning, while the
        // sort below compares world distances.
        engine::Vec2 d = ToScreen(ends[i]) - origin;
        float length = d.Length();
        if (length <= 0) continue;
        float cosine = engine::Vec2::Dot(d, screenDirection) / length;
        // Holds for a screenDirection of length 1. The cosine of 75 degrees is about 0.26, so an
        // end 60 degrees off (0.5) is in and one 80 degrees off (0.17) is out.
        if (cosine >= std::cos(kAimCone / RotationHelper::kRadToDeg)) order.push_back(i);
    }
    if (order.empty()) return;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return (ends[a] - front).SqrLength() < (ends[b] - front).SqrLength();
    });
    // With three ends in the cone, repeated presses go 0, 1, 2, 0; a new direction or a fresh aim
    // starts at the nearest.
    aimRank = aiming && screenDirection == aimDirection ? (aimRank + 1) % order.size() : 0;
    aimDirection = screenDirection;
    aimPoint = ends[order[aimRank]];
    input->SteerAim(aimPoint);
    // The drag is already under way, so moving the aim point was enough.
    if (aiming) return;
    auto* connector = vehicle->Object().GetComponent<VehiclePathConnectorHandler>();
    if (!connector || !connector->Active()) {
        input->ReleaseAim();
        return;
    }
    aiming = true;
    // The drag's own start: what it makes, and whoever listens to it, is the same.
    if (VehicleInputHandler* controls = Controls(*vehicle)) controls->OnDrag.Raise();
}

// Released like a finger: the connector joins the route if its checks allow it.
void TrainPicker::Confirm() {
    aiming = false;
    if (InputManager* input = InputManager::Instance()) input->ReleaseAim();
}

// The connector is deleted before the aim is released, since a release with it in place is what
// Confirm uses to join the route. It goes through picked, not Picked(), because the train may have
// just left the player's hands.
void TrainPicker::Cancel() {
    aiming = false;
    backFrame = engine::Time::FrameCount();
    if (Vehicle* vehicle = picked.Get())
        if (auto* connector = vehicle->Object().GetComponent<VehiclePathConnectorHandler>())
            connector->DeleteLastPathConnector();
    if (InputManager* input = InputManager::Instance()) input->ReleaseAim();
}

void TrainPicker::DrawHighlights(engine::DrawList& list) {
    if (!OwnsKeys()) return;
    const Vehicle* vehicle = live->Picked();
    if (!vehicle) return;
    Ring(list, vehicle->Position(), kTrainRing);
    if (live->aiming) Ring(list, live->aimPoint, kEndRing);
}

}  // namespace game
