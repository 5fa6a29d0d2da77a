#include "game/scenes/Initializer.h"

#include "game/audio/SettingsSave.h"
#include "game/audio/VibrationManager.h"
#include "game/effects/AccessibilitySettings.h"
#include "game/effects/ReducedMotion.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/GameModeSave.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/services/Firebase.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/ShowRateUs.h"

namespace game {

// Sound switches, game mode, vibration, the store and its cloud relay, the records that
// read the store, then the remote values (their fetch runs in the background) and what
// the rating prompt takes from them and from the services' settings.
void Initializer::LoadBasicStuff() {
    if (basicStuffLoaded) return;
    SettingsSave::Init();
    GameModeSave::Init();
    VibrationManager::Initialize();
    SaveManager::Initialize(SDKManager::OnCloudSaveFileLoaded());
    EndlessModeLevelSave::Initialize();
    TimedModeLevelSave::Initialize();
    ReducedMotion::Initialize();
    AccessibilitySettings::Initialize();
    SDKManager::InitializeFirebase();
    RemoteConfigData::Init();
    // The rating prompt sits above the services: it is told, at start and after a fetch.
    auto rateUs = [] {
        ShowRateUs::SetThresholds(static_cast<int>(RemoteConfigData::RateUsFirst().Value()),
                                  static_cast<int>(RemoteConfigData::RateUsFrequency().Value()));
    };
    rateUs();
    Firebase::SubscribeDataFetched(rateUs);
    ShowRateUs::SetStoreAddress(ServiceSettings::Current().storeUrl);
    basicStuffLoaded = true;
}

void Initializer::Awake() {
    LoadBasicStuff();
}

}  // namespace game
