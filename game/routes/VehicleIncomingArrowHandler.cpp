/*
 * Decides when a vehicle's incoming arrow appears and disappears. Reset arms it and stores the
 * index of the track end to compare with, PhysicsStep measures the follower's distance from that
 * index, and Play starts the animation and remembers its track. The arrival event picked in the
 * constructor for the vehicle's direction stops it, and a completed loop arms it again.
 */
#include "game/routes/VehicleIncomingArrowHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/core/LevelState.h"
#include "game/routes/EndPointAnimator.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/IPathFollower.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleReachedEndPoint.h"
#include "game/vehicles/VehicleReachedStartPoint.h"

namespace game {

VehicleIncomingArrowHandler::VehicleIncomingArrowHandler(Vehicle& v) : vehicle(&v) {
    Reset();
    v.OnLoopCompleted().Subscribe(v, [this] { Reset(); });
    auto* start = v.Object().GetComponent<VehicleReachedStartPoint>();
    auto* end = v.Object().GetComponent<VehicleReachedEndPoint>();
    if (v.MovementDirection() == Direction::Forward && start)
        start->OnReachedStartPoint.Subscribe(v, [this] { StopIncomingArrowForCurrentPath(); });
    else if (v.MovementDirection() == Direction::Backward && end)
        end->OnReachedEndPoint.Subscribe(v, [this] { StopIncomingArrowForCurrentPath(); });
}

void VehicleIncomingArrowHandler::Reset() {
    active = true;
    // Stays 0 when there is no vehicle, no track or no PathEndPoints on the track.
    currentPathIndex = 0;
    Vehicle* v = vehicle.Get();
    Path* track = v ? v->CurrentPath() : nullptr;
    if (auto* ends = track ? track->Object().GetComponent<PathEndPoints>() : nullptr)
        currentPathIndex =
            v->MovementDirection() == Direction::Forward ? ends->LeftIndex() : ends->RightIndex();
}

// Going backward the test is the same +35 as going forward.
void VehicleIncomingArrowHandler::PhysicsStep() {
    Vehicle* v = vehicle.Get();
    if (!active || !v || !v->Follower()) return;
    // Going forward with the end at index 50, point 14 gives 36 and does nothing, while point 15
    // gives 35 and fires.
    float deltaIndex =
        static_cast<float>(currentPathIndex - v->Follower()->CurrentPathPointIndex());
    bool forwardTest =
        v->MovementDirection() == Direction::Forward && deltaIndex <= kIncomingArrowsThreshold;
    bool backwardTest =
        v->MovementDirection() == Direction::Backward && deltaIndex >= kIncomingArrowsThreshold;
    if (!forwardTest && !backwardTest) return;
    Play();
    // Cleared even if Play returned without an animation, so there is one attempt until the next
    // Reset.
    active = false;
}

void VehicleIncomingArrowHandler::Play() {
    LevelState* level = LevelState::Instance();
    if (level && !level->LevelActive()) return;
    Vehicle* v = vehicle.Get();
    Path* track = v ? v->CurrentPath() : nullptr;
    auto* animator = track ? track->Object().GetComponent<EndPointAnimator>() : nullptr;
    if (!animator) return;
    animator->PlayIncomingArrow(*v);
    playingAnimationOnPath = track;
}

void VehicleIncomingArrowHandler::StopIncomingArrowForCurrentPath() {
    // The remembered track is used because the vehicle's current track may have changed since the
    // arrow was started.
    Path* track = playingAnimationOnPath.Get();
    Vehicle* v = vehicle.Get();
    if (!track || !v) return;
    if (auto* animator = track->Object().GetComponent<EndPointAnimator>())
        animator->StopIncomingArrow(*v);
}

}  // namespace game
