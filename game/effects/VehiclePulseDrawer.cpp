/*
 * Shows pulses along a vehicle's route when a normal path joins its queue. Awake finds the
 * components and subscribes to the queue; Start makes the two pulses and the SlowUpdate that
 * refreshes them. PathAdded clears the old pulses, creates new ones and sets the refresh going.
 * The end of the level and the drawer's own end both go through DeletePulses.
 */
#include "game/effects/VehiclePulseDrawer.h"

#include "engine/random/LookRandom.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/core/SlowUpdate.h"
#include "game/passengers/GameColorType.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehiclePathQueue.h"

namespace game {

void VehiclePulseDrawer::Awake() {
    vehicle = Object().GetComponent<Vehicle>();
    queue = Object().GetComponent<VehiclePathQueue>();
    colorType = Object().GetComponent<GameColorType>();
    if (!vehicle) GameDebug::ShowComponentNotFoundError<Vehicle>(this);
    if (!colorType) GameDebug::ShowComponentNotFoundError<GameColorType>(this);
    if (!queue) {
        GameDebug::ShowComponentNotFoundError<VehiclePathQueue>(this);
        return;
    }
    queue->OnPathAdded().Subscribe(*this, [this](Path* path) { PathAdded(path); });
}

void VehiclePulseDrawer::Start() {
    forwardPulse.emplace(*this);
    // The loop pulse is given the forward pulse, so that one has to exist first.
    loopPulse.emplace(*this, *forwardPulse);
    // Not SlowUpdate::Call: its offset would draw from the game's random numbers.
    SlowUpdate& update = Object().AddComponent<SlowUpdate>();
    update.Action = [this] { DelayedUpdate(); };
    // The period falls between 0.2 and 0.22 s, so vehicles that start together do not keep
    // refreshing on the same frame.
    update.UpdateTime = kRefreshSeconds + engine::LookRandom::Between(0.0f, 0.02f);
    slowUpdate = &update;
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            // Disabled first, so PathAdded turns away a path that comes after the level's end.
            SetEnabled(false);
            DeletePulses();
        });
}

// A connector track raises none: the pulse comes with the level track after it.
void VehiclePulseDrawer::PathAdded(Path* path) {
    // forwardPulse is empty until Start, so a path queued between Awake and Start draws nothing.
    if (!path || path->PathType() != Path::Type::Normal || !Enabled() || !forwardPulse) return;
    DeletePulses();
    forwardPulse->CreateNew();
    if (path->Object().GetComponent<PathEndPoints>()) loopPulse->CreateNew(*path);
    if (SlowUpdate* update = slowUpdate.Get())
        update->IsRunning() ? update->Restart() : update->Begin();
    OnPulseSpawn.Raise();
}

void VehiclePulseDrawer::DelayedUpdate() {
    if (forwardPulse) forwardPulse->DelayedUpdate();
    if (loopPulse) loopPulse->DelayedUpdate();
}

void VehiclePulseDrawer::FixedUpdate() {
    if (loopPulse) loopPulse->PhysicsStep();
}

void VehiclePulseDrawer::DeletePulses() {
    // The refresh stops before the pulses it works on are destroyed; PathAdded sets it going
    // again.
    if (SlowUpdate* update = slowUpdate.Get()) update->Stop();
    if (forwardPulse) forwardPulse->Destroy();
    if (loopPulse) loopPulse->Destroy();
}

// Pooled pulses outlive their vehicle unless handed back.
void VehiclePulseDrawer::OnDestroy() {
    DeletePulses();
}

}  // namespace game
