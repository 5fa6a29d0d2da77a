#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "game/level/SceneLoader.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class LoadingBar;

// The full change of scene: a circle grows from the pointer (from the window's centre
// when a key asked) to cover the screen, the loading bar runs, the scene is loaded,
// the bar runs again while the cover fades. One instance lives for the whole run;
// the scenes build it only when the run has none yet. Every wait is in real time, so a
// pause cannot freeze the overlay over the screen.
class LevelTransition : public engine::Component {
public:
    static constexpr const char* kNoInstance = "No Instance of Level Transition found.";
    static constexpr float kCoverFactor = 2.5f;

    float BgScaleDuration = 1;
    float BgFadeDuration = 1;
    float LoadingBarDuration = 1;
    engine::Ease BgScaleEase = engine::Ease::InQuad;
    engine::Ease BgFadeEase = engine::Ease::Linear;

    static LevelTransition* Instance() { return instance.Get(); }
    static void LoadScene(int sceneIndex);
    static void LoadLevel(int levelIndex);
    // From the tutorial this is level 1.
    static void LoadNextLevel();
    static void LoadPreviousLevel();
    static void LoadCurrentLevel();
    static void LoadMainMenu();
    // The main menu, opened on its level list.
    static void LoadLevelSelect() {
        SceneLoader::ViewLevelSelect();
        LoadMainMenu();
    }

    static bool LevelTransitionActive() { return instance && instance->active; }
    // Raised once the new scene has been built, and when the overlay has gone.
    static engine::Event<>& OnLevelLoaded() { return onLevelLoaded; }
    static engine::Event<>& OnTransitionEnded() { return onTransitionEnded; }
    static void Reset();

    // The overlay: a canvas under this object, its parts found by id.
    void Use(engine::Canvas& overlay);

    void Awake() override;
    void Start() override;

private:
    void Load(int sceneIndex);
    void Cover();
    void Loading();
    void Uncover();
    void ToggleUi(bool shown);
    void PlayLoadingBar();

    static inline engine::ObjectRef<LevelTransition> instance;
    static inline engine::Event<> onLevelLoaded;
    static inline engine::Event<> onTransitionEnded;

    engine::ObjectRef<engine::Canvas> canvas;
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::RectTransform> background;
    engine::ObjectRef<engine::Image> backgroundImage;
    engine::ObjectRef<engine::RectTransform> loadingBar;
    engine::ObjectRef<LoadingBar> loadingBarFill;
    engine::ObjectRef<engine::Label> loadingText;
    bool active = false;
    int loadIndex = 0;
};

}  // namespace game
