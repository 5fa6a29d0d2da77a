/*
 * Reloads the current scene behind a plain fade instead of the circle and loading bar.
 * ReloadCurrentScene hands the scene's index to Load, which fades the cover in; Reload then loads
 * the scene and fades the cover out. It shares the SceneChange guard with the full transition,
 * taken in Load and released when the fade out completes.
 */
#include "game/level/QuickLevelTransition.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDebug.h"
#include "game/level/SceneChange.h"
#include "game/level/SceneLoader.h"

namespace game {

void QuickLevelTransition::ReloadCurrentScene() {
    if (!instance) {
        GameDebug::ShowInstanceNotFoundError("QuickLevelTransition");
        return;
    }
    instance->Load(SceneLoader::CurrentSceneIndex());
}

void QuickLevelTransition::Use(engine::Canvas& overlay) {
    auto* root = overlay.Object().GetComponent<engine::RectTransform>();
    canvas = overlay;
    group = root->Find<engine::CanvasGroup>("quick_group");
    background = root->Find<engine::Image>("quick_background");
}

void QuickLevelTransition::Awake() {
    instance = this;
}

void QuickLevelTransition::Start() {
    Shown(false);
    // The fade out runs after the load, so this object must not go with the old scene.
    engine::SceneManager::DontDestroyOnLoad(Object());
}

void QuickLevelTransition::Shown(bool shown) {
    if (canvas) canvas->Object().SetActive(shown);
    if (group) {
        group->Alpha = shown ? 1.0f : 0.0f;
        group->BlocksTouches = shown;
    }
}

void QuickLevelTransition::Load(int sceneIndex) {
    // When the guard refuses, the request is dropped and the overlay stays as it was.
    if (!SceneChange::Begin()) return;
    loadSceneIndex = sceneIndex;
    Shown(true);
    // With no image there is nothing to fade in, so the load starts at once.
    if (!background) {
        Reload();
        return;
    }
    engine::ObjectRef<engine::Image> image = background;
    engine::Tweens::To<float>(*this, 0.0f, 1.0f, FadeIn,
                              [image](float a) {
                                  if (image) image->Color.a = a;
                              })
        .SetClock(engine::TweenClock::Real)
        .OnComplete([this] { Reload(); });
}

// The guard holds until the fade back has gone, so nothing else loads over it.
void QuickLevelTransition::Reload() {
    SceneLoader::LoadScene(loadSceneIndex)->OnCompleted.Subscribe(*this, [this] {
        // Touches pass again as soon as the new scene is in, while the cover is still fading.
        if (group) group->BlocksTouches = false;
        engine::ObjectRef<engine::Image> image = background;
        // Without an image the tween still runs, with a length of 0, because its OnComplete hides
        // the overlay and releases the guard.
        engine::Tweens::To<float>(*this, 1.0f, 0.0f, background ? FadeOut : 0.0f,
                                  [image](float a) {
                                      if (image) image->Color.a = a;
                                  })
            .SetClock(engine::TweenClock::Real)
            .OnComplete([this] {
                Shown(false);
                SceneChange::End();
            });
    });
}

}  // namespace game
