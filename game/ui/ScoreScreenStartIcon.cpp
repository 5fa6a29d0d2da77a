/*
 * Plays the show animation, holds it, plays the hide animation and raises OnCompleted, by default
 * hiding at 1.65 seconds and finishing at 2.3.
 */
#include "game/ui/ScoreScreenStartIcon.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/WaitForClassExtension.h"

namespace game {

void ScoreScreenStartIcon::StartAnimation(LevelResult result) {
    if (engine::Animator* icon = Icon.Get()) {
        icon->SetController(result != LevelResult::Success ? Fail : Success);
        icon->Play("Show");
    } else {
        GameDebug::ShowNullReferenceError<engine::Animator>(this);
    }
    // The waits run even without an animator, so listeners still get OnCompleted.
    WaitForClassExtension::WaitFor(Object(), "hide", AnimationLength + WaitTime, [this] {
        if (engine::Animator* icon = Icon.Get()) icon->Play("Hide");
        WaitForClassExtension::WaitFor(Object(), "done", AnimationLength,
                                       [this] { OnCompleted.Raise(); });
    });
}

}  // namespace game
