#include "game/scenes/SceneTable.h"

#include <cstdio>
#include <string>

#include "engine/platform/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/level/SceneLoader.h"
#include "game/localization/FontManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace game {
namespace {

std::filesystem::path& LevelOneOverride() {
    static std::filesystem::path file;
    return file;
}

std::string LevelName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", level);
    return name;
}

// Every scene has its language and font managers, made first so that they are awake
// before anything that shows text.
engine::SceneBuilder WithManagers(engine::SceneBuilder build) {
    return [build = std::move(build)](engine::Scene& scene) {
        engine::SceneObject& managers = engine::SceneObject::Create("Localization");
        managers.AddComponent<LocalizationManager>();
        managers.AddComponent<FontManager>();
        build(scene);
    };
}

}  // namespace

std::filesystem::path SceneTable::LevelFileOf(int sceneIndex) {
    if (sceneIndex == SceneLoader::kTutorialIndex)
        return engine::AssetFolder::Of("levels/tutorial.json");
    int level = SceneLoader::FromSceneToLevel(sceneIndex) + 1;
    if (level < 1 || level > kLevelCount) return {};
    if (level == 1 && !LevelOneOverride().empty()) return LevelOneOverride();
    return engine::AssetFolder::Of("levels/" + LevelName(level) + ".json");
}

void SceneTable::UseLevelFile(const std::filesystem::path& file) {
    LevelOneOverride() = file;
}

void SceneTable::RegisterAll() {
    // The menu scenes fill in as the menus arrive; until then they are empty.
    auto empty = [](engine::Scene&) {};
    engine::SceneManager::Register(kPreload, "Preload", WithManagers(empty));
    engine::SceneManager::Register(SceneLoader::kLogoSceneIndex, "Logo", WithManagers(empty));
    engine::SceneManager::Register(SceneLoader::kMainMenuIndex, "MainMenu", WithManagers(empty));
    auto level = WithManagers([](engine::Scene& scene) {
        LevelSceneBuilder::BuildFromFile(LevelFileOf(scene.BuildIndex()));
    });
    engine::SceneManager::Register(SceneLoader::kTutorialIndex, "Tutorial", level);
    for (int n = 1; n <= kLevelCount; ++n)
        engine::SceneManager::Register(SceneLoader::FromLevelToScene(n - 1),
                                       "Level" + LevelName(n).substr(5), level);
}

}  // namespace game
