/*
 * Holds the current track with a navigation for it, and each physics step turns the navigation's
 * direction into velocity and rotation. Reaching the end that matters runs Completed, whose
 * listeners may set another track while that step is still under way. Starting and stopping only
 * change NeededSpeed; CurrentSpeed follows in FixedUpdate.
 */
#include "game/vehicles/VehicleMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameDebug.h"
#include "game/core/RotationHelper.h"
#include "game/track/Path.h"

namespace game {

void VehicleMovement::Awake() {
    body = Object().GetComponent<engine::Rigidbody2D>();
    if (!body) GameDebug::ShowComponentNotFoundError<engine::Rigidbody2D>(this);
}

void VehicleMovement::SetCurrentPath(Path* path) {
    currentPath = path;
    if (!path) {
        current = -1;
        return;
    }
    // At most two of the three slots are taken, so the search ends by slot 2: with 0 running and 1
    // current, it picks 2.
    int slot = 0;
    while (slot == current || slot == running) ++slot;
    if (!navigations[slot]) {
        for (auto& n : navigations) n = std::make_unique<PathNavigation>(*path, Object());
    } else {
        navigations[slot]->Restart(*path);
    }
    current = slot;
    PathNavigation& navigation = *navigations[slot];
    PathNavigation::UpdateMinDistance(maxSpeed);
    bool normal = path->PathType() == Path::Type::Normal;
    // Only the end the vehicle heads for counts. A connector is driven forward whatever
    // currentDirection says, so there it is the last point.
    if (!normal || currentDirection == Direction::Forward)
        navigation.OnReachedEnd.Subscribe([this, normal] { Completed(normal); });
    else
        navigation.OnReachedStart.Subscribe([this] { Completed(true); });
    OnCurrentPathChange.Raise(path);
}

void VehicleMovement::Completed(bool normalTrack) {
    // Listeners may change the track here; normalTrack was captured when the finished track was
    // set, so it still describes that one.
    onPathCompleted.Raise();
    if (normalTrack) OnNormalPathCompleted.Raise();
}

void VehicleMovement::SetCurrentDirection(Direction direction) {
    currentDirection = direction;
    // The end listened to depends on the direction, so the track is set anew.
    if (Path* path = currentPath.Get()) SetCurrentPath(path);
}

int VehicleMovement::CurrentPathPointIndex() const {
    PathNavigation* navigation = Navigation();
    return navigation ? navigation->CurrentIndex() : 0;
}

void VehicleMovement::SetMaxSpeed(float speed) {
    maxSpeed = speed;
    if (NeededSpeed != 0) NeededSpeed = speed;
}

void VehicleMovement::StartMoving() {
    NeededSpeed = maxSpeed;
    OnSpeedChange.Raise();
}

void VehicleMovement::StopMoving() {
    NeededSpeed = 0;
    OnSpeedChange.Raise();
}

void VehicleMovement::ToggleMovement() {
    NeededSpeed = NeededSpeed == 0 ? maxSpeed : 0;
    OnSpeedChange.Raise();
}

void VehicleMovement::StopForGood() {
    // No speed change is raised, so listeners of OnSpeedChange don't hear of this stop.
    NeededSpeed = CurrentSpeed = 0;
    if (body) body->SetBodyType(engine::BodyType::Static);
    SetEnabled(false);
}

// Connector tracks are always driven in point order.
engine::Vec3 VehicleMovement::NextDirection() {
    PathNavigation* navigation = Navigation();
    Path* path = currentPath.Get();
    if (!navigation || !path) return {};
    bool backward =
        path->PathType() == Path::Type::Normal && currentDirection == Direction::Backward;
    // Marks the slot in use while the navigation steps, so a track change from its events can't
    // restart it underneath. The earlier value is put back to let such calls nest.
    int outer = running;
    running = current;
    engine::Vec3 direction = backward ? navigation->Backward() : navigation->Forward();
    running = outer;
    return direction;
}

void VehicleMovement::FixedUpdate() {
    if (!Navigation() || !currentPath) return;
    float dt = engine::Time::DeltaTime();
    // Closes a share of the gap: from 0 toward 2 with acceleration 1 and a step of 0.02 s, the
    // speed becomes 0.04. The clamp keeps a long step from overshooting.
    CurrentSpeed += (NeededSpeed - CurrentSpeed) * std::clamp(acceleration * dt, 0.0f, 1.0f);

    PathNavigation* navigation = Navigation();
    engine::Vec3 direction = NextDirection();
    // Nothing moved the object or changed its track in between, so asking again
    // would give the same answer.
    bool same = navigation && navigation == Navigation() && navigation->Settled();
    if (body) body->SetVelocity(direction.XY() * CurrentSpeed);

    engine::Vec3 facing = same ? direction : NextDirection();
    float target = facing.XY() == engine::Vec2{}
                       ? 0.0f
                       : std::atan2(facing.y, facing.x) * RotationHelper::kRadToDeg;
    float current = body ? body->Rotation() : Object().transform.Rotation().z;
    // Along the shorter way round; within half a turn the remainder is the difference
    // itself, and the library call is skipped.
    float difference = target - current;
    // From 350 to 10 degrees the difference is -340 and the remainder 20; a 0.02 s step turns 0.3
    // of that, to 356.
    float delta = std::abs(difference) <= 180.0f ? difference : std::remainder(difference, 360.0f);
    float turned = current + delta * std::clamp(kRotationDamp * dt, 0.0f, 1.0f);
    if (body)
        body->SetRotation(turned);
    else
        Object().transform.SetRotation(engine::Quat::Euler(turned));
}

}  // namespace game
