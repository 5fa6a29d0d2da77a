/*
 * Moves the camera after its target each frame, either by covering a share of the remaining
 * distance or by going straight to the target within the optional limits; z is held at -10.
 */
#include "game/effects/CameraControl.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

namespace {
// A range written the wrong way round is read the right way.
float Clamp(float v, CameraControl::Limits range) {
    return std::clamp(v, std::min(range.Min, range.Max), std::max(range.Min, range.Max));
}
}  // namespace

void CameraControl::Update() {
    engine::SceneObject* target = Target.Get();
    if (!target) return;
    engine::Vec3 to = target->transform.Position();
    engine::Transform& t = Object().transform;
    if (smoothFollow) {
        // The share is capped at 1 so that a long frame cannot overshoot: with a damp of 10, 0.02
        // s covers 0.2 of the distance and 0.1 s or more covers it all.
        float k = std::clamp(engine::Time::DeltaTime() * FollowDamp, 0.0f, 1.0f);
        engine::Vec3 at = t.Position();
        t.SetPosition({at.x + (to.x - at.x) * k, at.y + (to.y - at.y) * k, -10});
        return;
    }
    t.SetPosition(
        {UseXLimit ? Clamp(to.x, XRange) : to.x, UseYLimit ? Clamp(to.y, YRange) : to.y, -10});
}

}  // namespace game
