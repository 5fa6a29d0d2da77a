#include "game/ui/MainMenuIntro.h"

#include <algorithm>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/QuickLevelTransition.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"

namespace game {

float MainMenuIntro::StartZoom() const {
    return std::clamp(initialCameraZoom, 0.0f, kMaxInitialZoom);
}

// On the first frame, so the screens have subscribed to the completion by then.
void MainMenuIntro::Start() {
    bool play = playAnimation && wanted && camera && !ReducedMotion::Enabled();
    playAnimation = false;
    if (!play) {
        if (skipText) skipText->Object().SetActive(false);
        OnIntroComplete.Raise();
        return;
    }
    Play();
}

void MainMenuIntro::Play() {
    introRunning = true;
    engine::Camera& cam = *camera;
    engine::SceneObject& cameraObject = cam.Object();
    float size = cam.orthographicSize;
    engine::Vec3 home = cameraObject.transform.Position();
    cam.orthographicSize = size * (1 - StartZoom());
    cameraObject.transform.SetPosition({startPoint.x, startPoint.y + initialYOffset, home.z});
    engine::ObjectRef<engine::Camera> ref = &cam;
    flight = engine::Tweens::Parallel(*this)
                 .Append(engine::Tweens::Move(cameraObject, home, introDuration).SetEase(ease))
                 .Join(engine::Tweens::To<float>(*this, cam.orthographicSize, size, introDuration,
                                                 [ref](float s) {
                                                     if (ref) ref->orthographicSize = s;
                                                 })
                           .SetEase(ease))
                 .OnComplete([this] { Complete(); });
    if (cameraMovement) cameraMovement->Active = false;
    if (gestureHandler) gestureHandler->SetEnabled(false);
    ShowScreen(false);
    if (arrows) arrows->FadeTo(0, 0);
    if (skipText) {
        engine::ObjectRef<engine::Label> text = skipText;
        engine::Tweens::To<float>(*this, 1.0f, 0.0f, 0.5f, [text](float a) {
            if (text) text->Color.a = a;
        }).SetDelay(skipThreshold);
    }
}

void MainMenuIntro::ShowScreen(bool shown) {
    if (!screenUI) return;
    screenUI->Alpha = shown ? 1 : 0;
    screenUI->Interactable = shown;
    screenUI->BlocksTouches = shown;
}

void MainMenuIntro::Complete() {
    introRunning = false;
    if (cameraMovement) cameraMovement->Active = true;
    if (gestureHandler) gestureHandler->SetEnabled(true);
    ShowScreen(true);
    if (arrows) arrows->FadeIn();
    if (skipText) skipText->Object().SetActive(false);
    OnIntroComplete.Raise();
}

// One skip, and only while the flight runs: the menu opens again without it.
void MainMenuIntro::Update() {
    runningTime += engine::Time::DeltaTime();
    if (!introRunning || skipped || !skipable || runningTime >= skipThreshold) return;
    if (!engine::Input::PointerWentDown()) return;
    skipped = true;
    QuickLevelTransition::ReloadCurrentScene();
}

}  // namespace game
