#include "game/scenes/Initializer.h"

#include "game/audio/SettingsSave.h"
#include "game/audio/VibrationManager.h"
#include "game/effects/ReducedMotion.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/GameModeSave.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/SDKManager.h"

namespace game {

// Sound switches, game mode, vibration, the store and its cloud relay, the records that
// read the store, then the remote values (their fetch runs in the background).
void Initializer::LoadBasicStuff() {
    if (basicStuffLoaded) return;
    SettingsSave::Init();
    GameModeSave::Init();
    VibrationManager::Initialize();
    SaveManager::Initialize(SDKManager::OnCloudSaveFileLoaded());
    EndlessModeLevelSave::Initialize();
    TimedModeLevelSave::Initialize();
    ReducedMotion::Initialize();
    SDKManager::InitializeFirebase();
    RemoteConfigData::Init();
    basicStuffLoaded = true;
}

void Initializer::Awake() {
    LoadBasicStuff();
}

}  // namespace game
