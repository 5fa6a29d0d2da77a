/*
 * Sends light and heavy pulses to the device's rumble while the switch is on. Both pulse methods
 * test the switch themselves, so callers need not.
 */
#include "game/audio/VibrationManager.h"

#include "engine/input/Rumble.h"
#include "game/save/SaveManager.h"

namespace game {

void VibrationManager::Initialize() {
    SetVibrationEnabled(SaveManager::LoadLocal(VibrationActiveSc, true));
}

void VibrationManager::SetVibrationEnabled(bool value) {
    // Takes effect for the next pulse and is saved at once.
    enabled = value;
    SaveManager::SaveLocal(VibrationActiveSc, value);
}

void VibrationManager::Vibrate(VibrationType type) {
    // Any value other than Heavy gives the light tap.
    if (type == VibrationType::Heavy)
        VibrateHeavy();
    else
        VibrateLight();
}

void VibrationManager::VibrateLight() {
    if (enabled) engine::Rumble::Pulse(engine::Rumble::Strength::Light);
}

void VibrationManager::VibrateHeavy() {
    if (enabled) engine::Rumble::Pulse(engine::Rumble::Strength::Heavy);
}

}  // namespace game
