#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class ArrowButtonsUI;
class CameraMovement;
class LevelSelectScreen;
class MainMenu;

// The menu on a keyboard: Left and Right as the arrows, Up and Down through the level
// list, Enter plays (the main menu's Play, or the selected card). Escape is the back
// buttons' own (ClickOnBackPress). Nothing while a pop-up is open.
class MenuKeys : public engine::Component {
public:
    engine::ObjectRef<CameraMovement> cameraMovement;
    engine::ObjectRef<ArrowButtonsUI> arrows;
    engine::ObjectRef<MainMenu> mainMenu;
    engine::ObjectRef<LevelSelectScreen> levelSelect;

    void Update() override;
};

}  // namespace game
