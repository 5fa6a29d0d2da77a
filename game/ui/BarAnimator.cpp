#include "game/ui/BarAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/ReducedMotion.h"
#include "game/ui/CameraMovement.h"

namespace game {

void BarAnimator::Start() {
    animator = Object().GetComponent<engine::Animator>();
    if (!movement) return;
    movement->OnLeavingMainMenu.Subscribe(*this, [this] { Play(kScaleDown); });
    movement->OnLeavingSettingsScreen.Subscribe(*this, [this] { Play(kScaleUp); });
    movement->OnLeavingLevelSelect.Subscribe(*this, [this] { Play(kScaleUp); });
}

// Less motion can be switched on while the bar is away, so its still pose is the
// full-size one rather than none.
void BarAnimator::Play(const char* state) {
    if (animator) animator->Play(ReducedMotion::Enabled() ? kShown : state);
}

}  // namespace game
