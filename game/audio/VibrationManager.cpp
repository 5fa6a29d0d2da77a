#include "game/audio/VibrationManager.h"

#include "game/save/SaveManager.h"

namespace game {

void VibrationManager::Initialize() {
    SetVibrationEnabled(SaveManager::LoadLocal(VibrationActiveSc, true));
}

void VibrationManager::SetVibrationEnabled(bool value) {
    enabled = value;
    SaveManager::SaveLocal(VibrationActiveSc, value);
}

}  // namespace game
