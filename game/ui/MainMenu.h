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

    static constexpr const char* kEnterState = "Enter";

    // The title and buttons animate on the run's first visit only.
    static bool PlayAnimations() { return playAnimations; }
    // Once the menu shows (after the intro): the title and buttons come in, if this is
    // the run's first visit and the player does not want less motion.
    void PlayTitleAnimations();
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
    bool animateTitle = false;
};

}  // namespace game
