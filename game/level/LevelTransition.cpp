/*
 * Carries out a scene change behind an overlay, as a chain in which each step starts the next when
 * its tween or load completes. The static calls pass through LoadScene to Load on the one
 * instance, then Cover, Loading and, once the load raises onLevelLoaded, Uncover.
 * SceneChange::Begin in Load and End in Uncover bracket the whole chain. The parts of the overlay
 * are optional: a missing one is skipped and the chain still reaches its end. Use has to come
 * before the first load for the overlay to be seen.
 */
#include "game/level/LevelTransition.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDebug.h"
#include "game/level/LoadingBar.h"
#include "game/level/SceneChange.h"
#include "game/level/SceneLoader.h"

namespace game {
namespace {

// A key (Enter on a score screen, Esc on a menu) started it when one went down this frame.
bool KeyStartedIt() {
    for (const engine::Input::KeyEvent& key : engine::Input::AppliedKeysThisFrame())
        if (key.down) return true;
    return false;
}

// A tween that changes nothing and serves only for its OnComplete. A negative time counts as 0.
engine::Tween Wait(const engine::EngineObject& owner, float seconds) {
    return engine::Tweens::Sequence(owner)
        .AppendInterval(std::max(0.0f, seconds))
        .SetClock(engine::TweenClock::Real);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->Color.a = alpha;
}

}  // namespace

void LevelTransition::LoadScene(int sceneIndex) {
    // The other static loads end here too, so this one check covers them all.
    if (!instance) {
        GameDebug::ShowCustomError(kNoInstance);
        return;
    }
    instance->Load(sceneIndex);
}

void LevelTransition::LoadLevel(int levelIndex) {
    LoadScene(SceneLoader::FromLevelToScene(levelIndex));
}

void LevelTransition::LoadNextLevel() {
    LoadLevel(SceneLoader::CurrentLevelIndex() + 1);
}

void LevelTransition::LoadPreviousLevel() {
    LoadLevel(SceneLoader::CurrentLevelIndex() - 1);
}

void LevelTransition::LoadCurrentLevel() {
    LoadLevel(SceneLoader::CurrentLevelIndex());
}

void LevelTransition::LoadMainMenu() {
    LoadScene(SceneLoader::kMainMenuIndex);
}

void LevelTransition::Reset() {
    onLevelLoaded.Clear();
    onTransitionEnded.Clear();
}

void LevelTransition::Use(engine::Canvas& overlay) {
    auto* root = overlay.Object().GetComponent<engine::RectTransform>();
    canvas = overlay;
    group = root->Find<engine::CanvasGroup>("transition_group");
    background = root->Find("transition_circle");
    // The image sits on the circle's own object and is looked up only when the circle was found.
    if (background) backgroundImage = background->Object().GetComponent<engine::Image>();
    loadingBar = root->Find("loading_bar");
    loadingBarFill = root->Find<LoadingBar>("loading_bar_fill");
    loadingText = root->Find<engine::Label>("loading_text");
}

void LevelTransition::Awake() {
    instance = this;
}

void LevelTransition::Start() {
    // This subscription is the link from Loading to Uncover; without it the overlay would stay up
    // and the change would not end.
    onLevelLoaded.Subscribe(*this, [this] { Uncover(); });
    ToggleUi(false);
    SetAlpha(loadingText.Get(), 0);
    // The object has to outlive the scene it leaves, since the second half of the change runs in
    // the new one.
    engine::SceneManager::DontDestroyOnLoad(Object());
}

void LevelTransition::ToggleUi(bool shown) {
    if (canvas) canvas->Object().SetActive(shown);
    if (group) {
        group->Alpha = shown ? 1.0f : 0.0f;
        // While the overlay is up it takes the touches, so the scene beneath gets none.
        group->BlocksTouches = shown;
    }
    if (loadingBar) loadingBar->Object().SetActive(shown);
}

void LevelTransition::Load(int sceneIndex) {
    // A refused request is dropped here, before loadIndex or the overlay of a running change is
    // touched.
    if (!SceneChange::Begin()) return;
    loadIndex = sceneIndex;
    active = true;
    ToggleUi(true);
    Cover();
}

// Without a circle to grow there is nothing to wait for: straight to the loading.
void LevelTransition::Cover() {
    if (!background || !canvas) {
        Loading();
        return;
    }
    // The last Uncover faded the circle to 0, so it must be made opaque again before it grows.
    SetAlpha(backgroundImage.Get(), 1);
    engine::Vec2 view = engine::RenderSystem::ViewSize();
    float scale = canvas->ScaleFor(view);
    engine::Vec2 from = KeyStartedIt() ? view * 0.5f : engine::Input::PointerPosition();
    if (canvas->RightToLeft) from.x = view.x - from.x;  // offsets count from the right
    // From view pixels to canvas units: at a scale of 2, a pointer 400 pixels along gives an
    // offset of 200.
    background->Offset = from / scale;
    background->Size = {0, 0};
    // A 1920 by 1080 view at scale 2 gives 2.5 * 1920 / 2 = 2400 units, or 4800 pixels. Half of
    // that, 2400, exceeds the view's diagonal of about 2203, so the circle covers the view even
    // from a corner.
    float side = kCoverFactor * std::max(view.x, view.y) / scale;
    engine::ObjectRef<engine::RectTransform> circle = background;
    engine::Tweens::To<engine::Vec2>(*this, engine::Vec2{0, 0}, engine::Vec2{side, side},
                                     BgScaleDuration,
                                     [circle](engine::Vec2 size) {
                                         if (circle) circle->Size = size;
                                     })
        .SetEase(BgScaleEase)
        .SetClock(engine::TweenClock::Real)
        .OnComplete([this] { Loading(); });
}

void LevelTransition::PlayLoadingBar() {
    if (LoadingBar* bar = loadingBarFill.Get()) bar->PlayOnce();
}

// The new scene is in once its load has been carried out, at the start of a frame.
void LevelTransition::Loading() {
    PlayLoadingBar();
    if (loadingText) {
        engine::ObjectRef<engine::Label> text = loadingText;
        engine::Tweens::To<float>(*this, 0.0f, 1.0f, LoadingBarDuration, [text](float a) {
            SetAlpha(text.Get(), a);
        }).SetClock(engine::TweenClock::Real);
    }
    // The load is asked for only after the bar's time has passed, whether or not there is a text
    // to fade in.
    Wait(*this, LoadingBarDuration).OnComplete([this] {
        SceneLoader::LoadScene(loadIndex)->OnCompleted.Subscribe(*this,
                                                                 [] { onLevelLoaded.Raise(); });
    });
}

void LevelTransition::Uncover() {
    PlayLoadingBar();
    // Ends the fade 0.1 seconds before the wait below: a bar of 3 and a fade of 1 give a delay of
    // 1.9 and an end at 2.9. With the defaults of 1 and 1 the result is -0.1, which becomes 0, and
    // both end together at 1.
    float fadeAfter = LoadingBarDuration - BgFadeDuration - 0.1f;
    float delay = std::max(0.0f, fadeAfter);
    engine::ObjectRef<engine::Image> image = backgroundImage;
    engine::Tweens::To<float>(*this, 1.0f, 0.0f, BgFadeDuration,
                              [image](float a) { SetAlpha(image.Get(), a); })
        .SetDelay(delay)
        .SetEase(BgFadeEase)
        .SetClock(engine::TweenClock::Real);
    engine::ObjectRef<engine::Label> text = loadingText;
    engine::Tweens::To<float>(*this, 1.0f, 0.0f, BgFadeDuration,
                              [text](float a) { SetAlpha(text.Get(), a); })
        .SetDelay(delay)
        .SetClock(engine::TweenClock::Real);
    Wait(*this, LoadingBarDuration).OnComplete([this] {
        ToggleUi(false);
        // Listeners run with the overlay already hidden but with LevelTransitionActive still true;
        // the guard is released last.
        onTransitionEnded.Raise();
        active = false;
        SceneChange::End();
    });
}

}  // namespace game
