#include "game/scenes/SceneTable.h"

#include <cstdio>
#include <string>

#include "engine/scene/SceneManager.h"

namespace game {

void SceneTable::RegisterAll() {
    // The builders fill in as the menus and levels arrive; until then the scenes are empty.
    auto empty = [](engine::Scene&) {};
    engine::SceneManager::Register(kPreload, "Preload", empty);
    engine::SceneManager::Register(kLogo, "Logo", empty);
    engine::SceneManager::Register(kMainMenu, "MainMenu", empty);
    engine::SceneManager::Register(kTutorial, "Tutorial", empty);
    for (int level = 1; level <= kLevelCount; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", level);
        engine::SceneManager::Register(kFirstLevel + level - 1, name, empty);
    }
}

}  // namespace game
