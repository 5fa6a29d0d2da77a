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
class GestureHandler;

// The run's first visit of the menu: the camera flies in from above a track's start
// while the interface waits; a press in the first seconds skips it by opening the menu
// again without it.
class MainMenuIntro : public engine::Component {
public:
    // The largest zoom the intro starts from; at 1 the view would shrink to nothing.
    static constexpr float kMaxInitialZoom = 0.9f;

    float introDuration = 3;
    engine::ObjectRef<engine::Camera> camera;
    float initialYOffset = 1;
    float initialCameraZoom = 0.5f;
    engine::Ease ease = engine::Ease::OutCubic;
    engine::Vec2 startPoint;  // where the flight begins: the point at distance 0 of a track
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

    void Start() override;
    void Update() override;

private:
    void Play();
    void Complete();
    void ShowScreen(bool shown);

    static inline bool playAnimation = true;
    bool introRunning = false;
    bool skipped = false;
    float runningTime = 0;
    engine::Tween flight;
};

}  // namespace game
