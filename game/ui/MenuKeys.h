#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class ArrowButtonsUI;
class CameraMovement;
class LevelSelectScreen;
class MainMenu;

// The menu on a keyboard or a controller: Left and Right as the arrows, Up and Down through the
// level list, Enter plays (the main menu's Play, or the selected card) unless the focus ring is up.
// Escape is the back buttons' own (ClickOnBackPress). Nothing while a pop-up is open.
class MenuKeys : public engine::Component {
public:
    engine::ObjectRef<CameraMovement> cameraMovement;
    engine::ObjectRef<ArrowButtonsUI> arrows;
    engine::ObjectRef<MainMenu> mainMenu;
    engine::ObjectRef<LevelSelectScreen> levelSelect;

    // The arrows this menu moves by (sideways between screens, up and down the list)
    // are its own, not the focus's.
    static bool Claims(bool horizontal);
    static void Reset() { live = nullptr; }

    void OnEnable() override { live = this; }
    void OnDisable() override;
    void Update() override;

private:
    static inline MenuKeys* live = nullptr;
};

}  // namespace game
