/*
 * Keeps the game mode in step with the selected card. Start subscribes to the list and also
 * applies the present selection by hand, since that was made before the subscription.
 */
#include "game/ui/DisableModeButtonOnTutorialLevel.h"

#include "engine/scene/SceneObject.h"
#include "game/level/GameModeManager.h"
#include "game/ui/ScrollList.h"

namespace game {

void DisableModeButtonOnTutorialLevel::Start() {
    if (!list) return;
    list->OnSelectedIndexChanged.Subscribe(*this,
                                           [this](int index) { SelectedIndexChanged(index); });
    SelectedIndexChanged(list->SelectedIndex());
}

void DisableModeButtonOnTutorialLevel::SelectedIndexChanged(int index) {
    // Index 0 gives -1 and is the tutorial; index 1 gives 0 and is a level.
    bool tutorial = index - 1 < 0;
    if (modeButtons) modeButtons->SetActive(!tutorial);
    GameMode mode = GameModeManager::CurrentGameMode();
    if (tutorial && mode == GameMode::Endless) {
        GameModeManager::ChangeGameMode(GameMode::Timed, false);
        temporarySwitchedToTimedMode = true;
    } else if (!tutorial && mode == GameMode::Timed && temporarySwitchedToTimedMode) {
        // The flag limits this to a switch made here, so a player who chose timed mode keeps it.
        GameModeManager::ChangeGameMode(GameMode::Endless, false);
        temporarySwitchedToTimedMode = false;
    }
}

}  // namespace game
