/*
 * Steps the drag and crash effects in Update, then hands the resulting zoom and offset to the
 * camera in LateUpdate.
 */
#include "game/effects/CameraEffects.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/level/LevelManager.h"
#include "game/routes/InputManager.h"

namespace game {

float CameraEffects::BaseSize() const {
    return camera ? camera->orthographicSize : 0;
}

void CameraEffects::Start() {
    camera = Object().GetComponent<engine::Camera>();
    if (!camera || !LevelManager::Instance()) return;
    // The camera and centre are set before the effects start, since each is given this component
    // and can read them.
    center = Object().transform.Position().XY();
    if (InputManager::Instance()) dragEffect.Start(*this);
    crashEffect.Start(*this);
}

void CameraEffects::Update() {
    if (!camera) return;
    dragEffect.Update(engine::Time::DeltaTime());
    // Unscaled time keeps the crash effect moving while game time is slowed or stopped.
    crashEffect.Update(engine::Time::UnscaledDeltaTime());
}

void CameraEffects::LateUpdate() {
    if (!camera) return;
    camera->framingZoom = Zoom;
    // The two offsets are kept apart and summed here, so neither overwrites the other.
    camera->framingOffset = Drift + Shake;
}

void CameraEffects::OnDestroy() {
    crashEffect.Stop();
}

}  // namespace game
