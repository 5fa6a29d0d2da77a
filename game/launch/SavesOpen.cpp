#include "game/launch/SavesOpen.h"

#include "game/audio/SoundManager.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/Initializer.h"
#include "game/services/SDKManager.h"

namespace game {

SavesOpen::SavesOpen(const std::string& cloudDir) {
    SDKManager::SetCloudFolder(cloudDir);
    // Whatever scene the run starts in: the preload scene's own Initializer then finds
    // the work done.
    Initializer::LoadBasicStuff();
    // Until the menus exist, the start-up signs in as the menu would.
    SDKManager::InitializeGameService(SaveManager::LoadLocal("autoSignin", true));
}

SavesOpen::~SavesOpen() {
    SDKManager::Reset();  // finishes the uploads asked for
    TimedModeLevelSave::Reset();
    EndlessModeLevelSave::Reset();
    SoundManager::Reset();
    SaveManager::Reset();
    Initializer::Reset();
}

}  // namespace game
