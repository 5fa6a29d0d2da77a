/*
 * Ties a button to one game mode. A press only asks GameModeManager for the change; the icon is
 * coloured from the manager's event, so the button of the mode just left loses its mark as well.
 */
#include "game/ui/GameModeUIButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Palette.h"
#include "game/level/GameModeManager.h"

namespace game {

void GameModeUIButton::Start() {
    if (button) button->OnClick.Subscribe(*this, [this] { ChangeGameMode(); });
    ModeChanged();
    GameModeManager::OnGameModeChanged().Subscribe(*this, [this] { ModeChanged(); });
}

void GameModeUIButton::ChangeGameMode() {
    if (gameMode != GameModeManager::CurrentGameMode()) GameModeManager::ChangeGameMode(gameMode);
}

void GameModeUIButton::ModeChanged() {
    if (icon)
        icon->Color = Palette::Surface(
            gameMode == GameModeManager::CurrentGameMode() ? selectedColor : notSelectedColor);
}

void GameModeUIButton::Lock() {
    if (button) button->Interactable = false;
    if (icon) icon->Color = Palette::Surface(lockedColor);
}

void GameModeUIButton::Unlock() {
    if (button) button->Interactable = true;
    // Works the colour out afresh, replacing the locked one by whichever suits the mode current
    // now.
    ModeChanged();
}

}  // namespace game
