#include "game/scenes/Level0Manager.h"

#include "game/level/SceneLoader.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

void Level0Manager::Use(PrivacyPolicy& notice) {
    policy = notice;
}

void Level0Manager::Start() {
    if (!policy) {
        SceneLoader::LoadScene(SceneLoader::kMainMenuIndex);
        return;
    }
    policy->OnClosed.Subscribe(*this, [] { SceneLoader::LoadScene(SceneLoader::kMainMenuIndex); });
    if (acceptForRun) policy->OnClickAccept();
}

}  // namespace game
