#include "game/launch/SavesOpen.h"

#include "game/audio/SoundManager.h"
#include "game/level/GameModeManager.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/SaveManager.h"
#include "game/save/SettingsSave.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/services/SDKManager.h"

namespace game {

SavesOpen::SavesOpen(const std::string& cloudDir) {
    SDKManager::SetCloudFolder(cloudDir);
    SettingsSave::Init();
    SaveManager::Initialize();
    EndlessModeLevelSave::Initialize();
    TimedModeLevelSave::Initialize();
    GameModeManager::Load();
    // Until the menus exist, the start-up signs in as the menu would.
    SDKManager::InitializeGameService(SaveManager::LoadLocal("autoSignin", true));
}

SavesOpen::~SavesOpen() {
    SDKManager::Reset();  // finishes the uploads asked for
    TimedModeLevelSave::Reset();
    EndlessModeLevelSave::Reset();
    SoundManager::Reset();
    SaveManager::Reset();
}

}  // namespace game
