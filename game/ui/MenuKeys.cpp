/*
 * Polls the menu's keys once a frame and turns them into calls on the arrows, the level list and
 * the play actions. What Up, Down and Enter do depends on the screen the camera is heading for.
 * The enabled instance also registers itself in a static pointer, through which Claims answers for
 * other code without a reference to it.
 */
#include "game/ui/MenuKeys.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/LevelSelectScreen.h"
#include "game/ui/MainMenu.h"
#include "game/ui/NavInput.h"

namespace game {
namespace {

struct Keys {
    int32_t enter, keypadEnter;
};

const Keys& KeyCodes() {
    static const Keys keys{engine::Input::KeyCode("Return"),
                           engine::Input::KeyCode("Keypad Enter")};
    return keys;
}

}  // namespace

bool MenuKeys::Claims(bool horizontal) {
    if (!live || !live->IsActiveAndEnabled() || !GestureHandler::Active() || !live->cameraMovement)
        return false;
    // Sideways moves are claimed on every screen, vertical ones just on the level list, so
    // elsewhere Up and Down stay free for the focus.
    return horizontal ||
           live->cameraMovement->CurrentTarget() == CameraMovement::Target::LevelSelectScreen;
}

void MenuKeys::OnDisable() {
    // If another instance was enabled in the meantime, live is already that one and must not be
    // cleared.
    if (live == this) live = nullptr;
}

void MenuKeys::Update() {
    if (!GestureHandler::Active() || !cameraMovement) return;
    const Keys& k = KeyCodes();
    using engine::Input;
    // Mirrored, the screens lie the other way round, and so do the keys that lead there.
    auto* rect = arrows ? arrows->Object().GetComponent<engine::RectTransform>() : nullptr;
    bool mirrored = rect && rect->Mirrored();
    using Action = NavInput::Action;
    // Mirrored, a press of Right sets left and so calls LeftArrowClicked.
    bool left = NavInput::WentDown(mirrored ? Action::Right : Action::Left);
    bool right = NavInput::WentDown(mirrored ? Action::Left : Action::Right);
    if (arrows && left) arrows->LeftArrowClicked();
    if (arrows && right) arrows->RightArrowClicked();
    // Read after the arrow clicks, so a target they change already counts for the keys below.
    CameraMovement::Target target = cameraMovement->CurrentTarget();
    if (target == CameraMovement::Target::LevelSelectScreen && levelSelect) {
        if (NavInput::WentDown(Action::Up)) levelSelect->Step(-1);
        if (NavInput::WentDown(Action::Down)) levelSelect->Step(1);
    }
    if (!Input::KeyWentDown(k.enter) && !Input::KeyWentDown(k.keypadEnter)) return;
    if (FocusNavigator::Shown()) return;
    if (target == CameraMovement::Target::MainMenu && mainMenu && mainMenu->Interactable())
        mainMenu->OnClickPlay();
    else if (target == CameraMovement::Target::LevelSelectScreen && levelSelect)
        levelSelect->PlaySelected();
}

}  // namespace game
