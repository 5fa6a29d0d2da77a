/*
 * Hides the logo at the start, shows it after 0.5 seconds and loads the main menu after 4. Use
 * must come before Start, which reads the logo it found; without a logo the menu still loads.
 */
#include "game/scenes/LogoScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/SceneLoader.h"

namespace game {

void LogoScreen::Use(engine::Canvas& screen) {
    if (auto* logo = screen.Object().GetComponent<engine::RectTransform>()->Find("logo_animation"))
        logoAnimation = logo->Object();
}

void LogoScreen::Start() {
    if (logoAnimation) logoAnimation->SetActive(false);
    // The callback holds its own copy of the reference and tests it again when the wait is over.
    engine::ObjectRef<engine::SceneObject> logo = logoAnimation;
    engine::Tweens::Sequence(*this).AppendInterval(kInitialWaitDuration).OnComplete([logo] {
        if (logo) logo->SetActive(true);
    });
    engine::Tweens::Sequence(*this).AppendInterval(kMenuAfter).OnComplete([] {
        SceneLoader::LoadScene(SceneLoader::kMainMenuIndex);
    });
}

}  // namespace game
