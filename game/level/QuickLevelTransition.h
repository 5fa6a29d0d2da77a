#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The short change of scene: a plain fade over the screen, the scene loaded again,
// the fade back. Like the full transition it outlives the scene it reloads, keeps its
// one instance and waits in real time.
class QuickLevelTransition : public engine::Component {
public:
    float FadeIn = 0.25f;
    float FadeOut = 0.25f;

    static QuickLevelTransition* Instance() { return instance.Get(); }
    static void ReloadCurrentScene();

    // The overlay: a canvas under this object, its parts found by id.
    void Use(engine::Canvas& overlay);

    void Awake() override;
    void Start() override;

private:
    void Load(int sceneIndex);
    void Reload();
    void Shown(bool shown);

    static inline engine::ObjectRef<QuickLevelTransition> instance;

    engine::ObjectRef<engine::Canvas> canvas;
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::Image> background;
    int loadSceneIndex = 0;
};

}  // namespace game
