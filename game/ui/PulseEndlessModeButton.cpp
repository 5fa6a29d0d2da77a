/*
 * Keeps its object active until the game mode first changes to endless, then saves that fact and
 * switches the object off.
 */
#include "game/ui/PulseEndlessModeButton.h"

#include "engine/scene/SceneObject.h"
#include "game/level/GameModeManager.h"
#include "game/save/SaveManager.h"

namespace game {

void PulseEndlessModeButton::Start() {
    // The save is read once into statics, so later instances reuse the answer until Reset clears
    // it.
    if (!initialized) {
        turnedOff = SaveManager::LoadLocal(SaveCode, false);
        initialized = true;
    }
    if (turnedOff) {
        Object().SetActive(false);
        return;
    }
    GameModeManager::OnGameModeChanged().Subscribe(*this, [this] { TurnOff(); });
}

void PulseEndlessModeButton::TurnOff() {
    if (GameModeManager::CurrentGameMode() != GameMode::Endless) return;
    turnedOff = true;
    SaveManager::SaveLocal(SaveCode, true);
    Object().SetActive(false);
}

}  // namespace game
