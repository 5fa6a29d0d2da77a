/*
 * Puts run-long state back to its starting values by calling into each class that owns some, one
 * after another. Nothing is stored or computed here: most of the classes know how to clear
 * themselves, and the body only fixes the order and supplies a few starting values directly. The
 * order goes from the online services down to the save classes, then through sound, looks, level
 * flow and interface, and ends with the engine's data folder and crash log.
 */
#include "game/launch/GameStatics.h"

#include "engine/platform/CrashLog.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Label.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationManager.h"
#include "game/core/GameDebug.h"
#include "game/core/GamePauseManager.h"
#include "game/core/Palette.h"
#include "game/core/SlowEnabler.h"
#include "game/effects/EffectLooks.h"
#include "game/effects/PulseEffect.h"
#include "game/effects/ReducedMotion.h"
#include "game/effects/Shadow.h"
#include "game/level/EndlessSpeedSettings.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneChange.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/passengers/ColorSymbol.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/Initializer.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/services/AchievementSaver.h"
#include "game/services/AchievementsManager.h"
#include "game/services/Analytics.h"
#include "game/services/Firebase.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"
#include "game/track/PathNavigation.h"
#include "game/ui/ClickOnBackPress.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/LevelSelectScreen.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MainMenuIntro.h"
#include "game/ui/MenuKeys.h"
#include "game/ui/PopupScreenBase.h"
#include "game/ui/PulseEndlessModeButton.h"
#include "game/ui/ShowCongratulationScreen.h"
#include "game/ui/ShowHint.h"
#include "game/ui/ShowRateUs.h"
#include "game/ui/TrainPicker.h"

namespace game {

// Highest layers first: the service finishes its uploads while the store is open.
void GameStatics::Reset() {
    LocalizationManager::ResetForRun();
    AchievementSaver::Reset();
    AchievementsManager::Reset();
    Analytics::Reset();
    LevelAnalytics::Reset();
    RemoteConfigData::Reset();
    Firebase::Reset();
    ServiceSettings::Reset();
    SDKManager::Reset();
    TimedModeLevelSave::Reset();
    EndlessModeLevelSave::Reset();
    // Comes after the services and the two per-mode level saves, which are higher layers. A new
    // reset that may still need to store something belongs above this line.
    SaveManager::Reset();
    SoundManager::Reset();
    VibrationManager::Reset();
    ReducedMotion::Reset();
    ColorSymbol::Reset();
    Palette::Reset();
    // The scale is a static shared by the engine's labels, so a value chosen in one run would
    // otherwise size the text of the next.
    engine::Label::SetTextScale(1);
    EffectLooks::Reset();
    PulseEffect::Reset();
    Shadow::Reset();
    // An empty file and no slot take the place of a reset here, so a level file used by one run
    // does not carry over into the next.
    SceneTable::UseLevelFile({}, std::nullopt);
    GameModeManager::Reset();
    EndlessSpeedSettings::Reset();
    LevelManager::ResetPersistentEvents();
    SceneLoader::Reset();
    LevelTransition::Reset();
    SceneChange::Reset();
    Initializer::Reset();
    Level0Manager::Reset();
    PathNavigation::ResetMinDistance();
    GamePauseManager::ResetEvents();
    // Written directly, so this line decides the value a run starts with. A different default at
    // the flag's definition would last only until the first Reset.
    SlowEnabler::AllowAutoComplete = true;
    MainMenu::Reset();
    MainMenuIntro::Reset();
    LevelSelectScreen::Reset();
    GestureHandler::Reset();
    PopupScreenBase::Reset();
    PulseEndlessModeButton::Reset();
    ClickOnBackPress::Reset();
    MenuKeys::Reset();
    FocusNavigator::Reset();
    TrainPicker::Reset();
    ShowHint::Reset();
    ShowRateUs::Reset();
    ShowCongratulationScreen::Reset();
    GameDebug::Reset();
    // The folder goes near the end because the save classes above are layered on it. A reset that
    // still reads or writes files has to run before it.
    engine::DataFolder::Reset();
    engine::CrashLog::Reset();
}

}  // namespace game
