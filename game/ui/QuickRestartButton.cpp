/*
 * Keeps its screen hidden until the level is over, then shows it for activeTime seconds and fades
 * it out over fadeOutDuration, 2.5 seconds in all with the defaults. A click in the meantime
 * reloads the current scene.
 */
#include "game/ui/QuickRestartButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/LevelState.h"
#include "game/core/WaitForClassExtension.h"
#include "game/level/QuickLevelTransition.h"

namespace game {

void QuickRestartButton::Start() {
    if (engine::SceneObject* shown = screen.Get()) shown->SetActive(false);
    if (engine::Button* b = button.Get())
        b->OnClick.Subscribe(*this, [] { QuickLevelTransition::ReloadCurrentScene(); });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Offer(); });
}

void QuickRestartButton::Offer() {
    if (engine::SceneObject* shown = screen.Get()) shown->SetActive(true);
    // Withdraw leaves the alpha at 0 and the button off, so an offer sets both again.
    if (engine::CanvasGroup* g = group.Get()) g->Alpha = 1;
    if (engine::Button* b = button.Get()) b->Interactable = true;
    WaitForClassExtension::WaitFor(Object(), activeTime, [this] { Withdraw(); });
}

void QuickRestartButton::Withdraw() {
    if (engine::Button* b = button.Get()) b->Interactable = false;
    // The tween's callbacks hold copies of the references and test them, since either object may
    // be gone before the fade ends.
    engine::ObjectRef<engine::CanvasGroup> fading = group;
    engine::ObjectRef<engine::SceneObject> shown = screen;
    engine::Tweens::To<float>(*this, 1.0f, 0.0f, fadeOutDuration, [fading](float a) {
        if (fading) fading->Alpha = a;
    }).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace game
