#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class ArrowButtonsUI;
class CameraMovement;
class ExtraSpawner;
class FadeOut;
class GestureHandler;
class Vehicle;

// The run's first visit of the menu: the camera flies in behind the intro's own train,
// which leaves from a track's start and is gone at its end, while the interface waits
// and the other trains come a little later; a press in the first seconds skips it by
// opening the menu again without it.
class MainMenuIntro : public engine::Component {
public:
    // The largest zoom the intro starts from; at 1 the view would shrink to nothing.
    static constexpr float kMaxInitialZoom = 0.9f;

    float introDuration = 3;
    engine::ObjectRef<engine::Camera> camera;
    // A white sheet over everything that clears as the flight begins.
    engine::ObjectRef<FadeOut> whiteScreen;
    float initialYOffset = 1;
    float initialCameraZoom = 0.5f;
    engine::Ease ease = engine::Ease::OutCubic;
    engine::Vec2 startPoint;  // where the flight begins: the point at distance 0 of a track
    // The intro's train source, kept hidden until the flight starts.
    engine::ObjectRef<ExtraSpawner> spawner;
    // The other trains, held back for delayToActivate seconds: the first of them leaves
    // where the intro's train did, once that one's last carriage is clear.
    engine::ObjectRef<engine::SceneObject> otherSpawner;
    float delayToActivate = 4;
    engine::ObjectRef<CameraMovement> cameraMovement;
    engine::ObjectRef<GestureHandler> gestureHandler;
    engine::ObjectRef<ArrowButtonsUI> arrows;
    engine::ObjectRef<engine::CanvasGroup> screenUI;
    bool skipable = true;
    engine::ObjectRef<engine::Label> skipText;
    float skipThreshold = 5;
    // False when the menu opens elsewhere than on its main screen.
    bool wanted = true;

    engine::Event<> OnIntroComplete;

    static bool PlayAnimation() { return playAnimation; }
    static void SetPlayAnimation(bool value) { playAnimation = value; }
    static void Reset() { playAnimation = true; }
    bool IntroRunning() const { return introRunning; }
    bool Skipped() const { return skipped; }
    // initialCameraZoom kept where the view stays larger than nothing.
    float StartZoom() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool WillPlay() const;
    void Play();
    void ShowTrain(Vehicle* vehicle);
    void Complete();
    void ShowScreen(bool shown);

    static inline bool playAnimation = true;
    bool introRunning = false;
    bool skipped = false;
    bool holdingTrains = false;
    float runningTime = 0;
    engine::Tween flight;
};

}  // namespace game
