/*
 * Turns the level result into one of three animation names and plays it; without an animator it
 * reports an error instead.
 */
#include "game/ui/ScoreScreenBadge.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"

namespace game {

void ScoreScreenBadge::PlayAnimation(LevelResult result) {
    auto* animator = Object().GetComponent<engine::Animator>();
    if (!animator) {
        GameDebug::ShowComponentNotFoundError<engine::Animator>(this);
        return;
    }
    // There is no default case, so a new result would play nothing until added here.
    switch (result) {
        case LevelResult::Success:
            animator->Play(Success);
            break;
        case LevelResult::Crashed:
            animator->Play(Crashed);
            break;
        case LevelResult::Timeout:
            animator->Play(Timeout);
            break;
    }
}

}  // namespace game
