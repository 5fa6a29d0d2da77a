/*
 * Leaves the preload scene for the main menu: at once when the run passes the notice or none was
 * given through Use, otherwise when the notice closes.
 */
#include "game/scenes/Level0Manager.h"

#include "game/level/SceneLoader.h"
#include "game/services/PrivacyPolicy.h"
#include "game/services/SDKManager.h"

namespace game {

void Level0Manager::Use(PrivacyPolicy& notice) {
    policy = notice;
}

void Level0Manager::Start() {
    // Consent for the run is given before the menu scene is loaded.
    if (acceptForRun) SDKManager::AcceptForRun();
    if (!policy || acceptForRun || skipForRun) {
        SceneLoader::LoadScene(SceneLoader::kMainMenuIndex);
        return;
    }
    policy->OnClosed.Subscribe(*this, [] { SceneLoader::LoadScene(SceneLoader::kMainMenuIndex); });
}

}  // namespace game
