#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/PopupScreenBase.h"

namespace engine {
class Button;
}

namespace game {

// "Quit the game?" on the main menu. Quitting ends the run the way closing the window
// does, so the saves and the cloud upload are written on the way out.
class ShowExitPopup : public PopupScreenBase {
public:
    engine::ObjectRef<engine::Button> quitButton, stayButton;

    void Exit();

    void Awake() override;
};

}  // namespace game
