#include "game/ui/MenuKeys.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/LevelSelectScreen.h"
#include "game/ui/MainMenu.h"

namespace game {
namespace {

struct Keys {
    int32_t left, right, up, down, enter, keypadEnter;
};

const Keys& KeyCodes() {
    static const Keys keys{
        engine::Input::KeyCode("Left"),   engine::Input::KeyCode("Right"),
        engine::Input::KeyCode("Up"),     engine::Input::KeyCode("Down"),
        engine::Input::KeyCode("Return"), engine::Input::KeyCode("Keypad Enter")};
    return keys;
}

}  // namespace

void MenuKeys::Update() {
    if (!GestureHandler::Active() || !cameraMovement) return;
    const Keys& k = KeyCodes();
    using engine::Input;
    // Mirrored, the screens lie the other way round, and so do the keys that lead there.
    auto* rect = arrows ? arrows->Object().GetComponent<engine::RectTransform>() : nullptr;
    bool mirrored = rect && rect->Mirrored();
    bool left = Input::KeyWentDown(mirrored ? k.right : k.left);
    bool right = Input::KeyWentDown(mirrored ? k.left : k.right);
    if (arrows && left) arrows->LeftArrowClicked();
    if (arrows && right) arrows->RightArrowClicked();
    CameraMovement::Target target = cameraMovement->CurrentTarget();
    if (target == CameraMovement::Target::LevelSelectScreen && levelSelect) {
        if (Input::KeyWentDown(k.up)) levelSelect->Step(-1);
        if (Input::KeyWentDown(k.down)) levelSelect->Step(1);
    }
    if (!Input::KeyWentDown(k.enter) && !Input::KeyWentDown(k.keypadEnter)) return;
    if (target == CameraMovement::Target::MainMenu && mainMenu && mainMenu->Interactable())
        mainMenu->OnClickPlay();
    else if (target == CameraMovement::Target::LevelSelectScreen && levelSelect)
        levelSelect->PlaySelected();
}

}  // namespace game
