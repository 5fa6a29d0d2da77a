#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/PopupScreenBase.h"

namespace engine {
class Button;
}

namespace game {

// "You have finished every level", offered by the main menu after the last level.
class ShowCongratulationScreen : public PopupScreenBase {
public:
    static constexpr const char* kNoStoreLink = "Please Add link for current platform.";

    engine::ObjectRef<engine::Button> thanksButton, moreGamesButton;
    bool debug = false;

    // The score screen of the last level asks for it.
    static void ShowPopup() { showCongratulationPopup = true; }
    static bool Pending() { return showCongratulationPopup; }
    static void Reset() { showCongratulationPopup = false; }

    void Init() override;
    void OnClickAppStore();

    void Awake() override;

private:
    static inline bool showCongratulationPopup = false;
};

}  // namespace game
