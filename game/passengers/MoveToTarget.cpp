/*
 * Interpolates from the start position to wherever the target is on each fixed step, then raises
 * OnComplete and clears its subscribers so they do not run again after a later flight.
 */
#include "game/passengers/MoveToTarget.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void MoveToTarget::OnEnable() {
    toMove = false;
    timer = 0;
}

void MoveToTarget::StartMoving(engine::SceneObject& to) {
    toMove = true;
    target = &to;
    startPosition = Object().transform.Position();
}

void MoveToTarget::FixedUpdate() {
    if (!toMove) return;
    timer += engine::Time::DeltaTime() / moveTime;
    if (engine::SceneObject* to = target.Get()) {
        float f = std::clamp(curve(timer), 0.0f, 1.0f);
        Object().transform.SetPosition(startPosition +
                                       (to->transform.Position() - startPosition) * f);
    }
    // Outside the target check, so a flight whose target is gone still completes.
    if (timer < 1) return;
    toMove = false;
    OnComplete.Raise();
    OnComplete.Clear();
}

}  // namespace game
