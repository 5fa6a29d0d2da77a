#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class ShowExitPopup;

// The middle screen: play, settings and exit. Play leads a newcomer (tutorial never
// played, no star) into the tutorial, anyone else to the level list.
class MainMenu : public BaseUIScreen {
public:
    engine::ObjectRef<engine::Animator> titleAnimator, buttonsAnimator;
    engine::ObjectRef<engine::Button> playButton, settingsButton, exitButton;
    engine::ObjectRef<ShowExitPopup> exitPopup;

    // The title and buttons animate on the run's first visit only.
    static bool PlayAnimations() { return playAnimations; }
    static void Reset() { playAnimations = true; }
    // Where Play leads: the tutorial only on a fresh save.
    static bool PlayLeadsToTutorial();

    void OnClickPlay();
    void OnClickSettings();
    void OnClickExit();

    void Awake() override;

protected:
    void AddCameraEvent() override;
    void AddGestureEvent() override;
    void AddArrowsEvent() override;

private:
    static inline bool playAnimations = true;
};

}  // namespace game
