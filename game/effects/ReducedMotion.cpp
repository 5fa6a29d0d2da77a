#include "game/effects/ReducedMotion.h"

#include "game/save/SaveManager.h"

namespace game {

void ReducedMotion::Initialize() {
    enabled = SaveManager::LoadLocal(SaveKey, false);
}

void ReducedMotion::SetEnabled(bool value) {
    enabled = value;
    SaveManager::SaveLocal(SaveKey, value);
}

}  // namespace game
