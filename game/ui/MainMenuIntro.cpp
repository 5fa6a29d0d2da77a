/*
 * Flies the camera from a closer start to its place in the scene while a train passes, with the
 * menu hidden, then hands over through OnIntroComplete. Awake holds back the other trains if the
 * intro will play; Start either plays it or completes at once, so listeners hear the event in both
 * cases. Complete gives back what Play switched off. A skip reloads the scene instead of ending
 * the flight.
 */
#include "game/ui/MainMenuIntro.h"

#include <algorithm>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/effects/FadeOut.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/ExtraSpawner.h"
#include "game/level/QuickLevelTransition.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"
#include "game/vehicles/DestroyOnPathEnd.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {
namespace {

// Reaches only the sprites present now; parts added later need a call of their own.
void Mirror(engine::SceneObject& object) {
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>())
        sprite->flipY = true;
}

}  // namespace

float MainMenuIntro::StartZoom() const {
    // The zoom is a share taken off the camera's size: 0.4 on a size of 10 starts at 6. The lower
    // bound keeps the start from being wider than the end.
    return std::clamp(initialCameraZoom, 0.0f, kMaxInitialZoom);
}

bool MainMenuIntro::WillPlay() const {
    // Asked in Awake and again in Start, so the answer must hold until Start has read it.
    return playAnimation && wanted && camera && !ReducedMotion::Enabled();
}

// Before any spawner's first frame, so the other trains wait for the flight.
void MainMenuIntro::Awake() {
    holdingTrains = WillPlay() && otherSpawner;
    if (holdingTrains) otherSpawner->SetActive(false);
}

// On the first frame, so the screens have subscribed to the completion by then.
void MainMenuIntro::Start() {
    // Read before the flag is cleared on the next line, or the intro would never play.
    bool play = WillPlay();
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
    // Subscribed before the spawner is switched on, so its first train is not missed.
    if (spawner) {
        spawner->OnVehicleSpawn.Subscribe(*this, [this](Vehicle* vehicle) { ShowTrain(vehicle); });
        spawner->Object().SetActive(true);
    }
    engine::Camera& cam = *camera;
    engine::SceneObject& cameraObject = cam.Object();
    // Size and position are read before they are changed, as they are where the flight ends.
    float size = cam.orthographicSize;
    engine::Vec3 home = cameraObject.transform.Position();
    cam.orthographicSize = size * (1 - StartZoom());
    // The depth stays that of the final position, so the flight moves only across the scene.
    cameraObject.transform.SetPosition({startPoint.x, startPoint.y + initialYOffset, home.z});
    // The tween's callback tests this reference, as the camera may be gone before the tween is.
    engine::ObjectRef<engine::Camera> ref = &cam;
    // Move and zoom share one duration and one ease, so they arrive together, and Complete runs
    // once after both.
    flight = engine::Tweens::Parallel(*this)
                 .Append(engine::Tweens::Move(cameraObject, home, introDuration).SetEase(ease))
                 .Join(engine::Tweens::To<float>(*this, cam.orthographicSize, size, introDuration,
                                                 [ref](float s) {
                                                     if (ref) ref->orthographicSize = s;
                                                 })
                           .SetEase(ease))
                 .OnComplete([this] { Complete(); });
    // Other camera moves and gestures would compete with the flight for the camera.
    if (cameraMovement) cameraMovement->Active = false;
    if (gestureHandler) gestureHandler->SetEnabled(false);
    ShowScreen(false);
    if (arrows) arrows->FadeTo(0, 0);
    if (whiteScreen) whiteScreen->Fade();
    if (skipText) {
        engine::ObjectRef<engine::Label> text = skipText;
        // The hint starts to fade at about the moment when Update stops taking a skip.
        engine::Tweens::To<float>(*this, 1.0f, 0.0f, 0.5f, [text](float a) {
            if (text) text->Color.a = a;
        }).SetDelay(skipThreshold);
    }
}

// The intro's train passes once: gone at its track's end, drawn mirrored. Its carriages
// are objects of their own, made on the train's first frame.
void MainMenuIntro::ShowTrain(Vehicle* vehicle) {
    if (!vehicle) return;
    vehicle->Object().AddComponent<DestroyOnPathEnd>();
    Mirror(vehicle->Object());
    auto* train = dynamic_cast<Train*>(vehicle);
    if (!train) return;
    engine::ObjectRef<Train> ref = train;
    // Each event goes over all the carriages again; setting the flip twice changes nothing, so a
    // repeat does no harm.
    train->OnCarriageAdded.Subscribe(*this, [ref] {
        TrainCarriageManager* carriages = ref ? ref->CarriageManager() : nullptr;
        if (!carriages) return;
        for (int i = 0; i < carriages->CarriageCount(); ++i)
            if (TrainCarriage* carriage = carriages->GetCarriage(i)) Mirror(carriage->Object());
    });
}

// Alpha alone would leave an unseen screen that still takes touches.
void MainMenuIntro::ShowScreen(bool shown) {
    if (!screenUI) return;
    screenUI->Alpha = shown ? 1 : 0;
    screenUI->Interactable = shown;
    screenUI->BlocksTouches = shown;
}

// Everything is switched back on before the event is raised, so listeners find the menu ready for
// use.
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
    // The trains are released by elapsed time, not by the end of the flight, so the delay may be
    // shorter or longer than the intro.
    if (holdingTrains && runningTime >= delayToActivate) {
        holdingTrains = false;
        if (otherSpawner) otherSpawner->SetActive(true);
    }
    if (!introRunning || skipped || !skipable || runningTime >= skipThreshold) return;
    if (!engine::Input::PointerWentDown()) return;
    // Set before the reload, so another press while this scene is still up does not ask for a
    // second one.
    skipped = true;
    QuickLevelTransition::ReloadCurrentScene();
}

}  // namespace game
