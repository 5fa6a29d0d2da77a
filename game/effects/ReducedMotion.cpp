/*
 * Keeps the flag in memory and in the local save in step; the desktop's first answer is saved like
 * a player's choice.
 */
#include "game/effects/ReducedMotion.h"

#include "game/save/SaveManager.h"

namespace game {

void ReducedMotion::Initialize() {
    if (SaveManager::LoadLocalJson<bool>(SaveKey))
        enabled = SaveManager::LoadLocal(SaveKey, false);
    else
        SetEnabled(askDesktop && askDesktop());
}

void ReducedMotion::SetEnabled(bool value) {
    enabled = value;
    SaveManager::SaveLocal(SaveKey, value);
}

}  // namespace game
