#include "game/scenes/SceneTable.h"

#include <cstdio>
#include <string>

#include "engine/platform/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/level/SceneLoader.h"
#include "game/localization/FontManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/MainMenuSceneBuilder.h"

namespace game {
namespace {

struct LevelFileInPlace {
    std::filesystem::path file;  // empty: the shipped levels
    int level = 1;
    bool keepsRecords = false;
};

LevelFileInPlace& InPlace() {
    static LevelFileInPlace inPlace;
    return inPlace;
}

bool IsInPlace(int sceneIndex) {
    return !InPlace().file.empty() &&
           SceneLoader::FromSceneToLevel(sceneIndex) + 1 == InPlace().level;
}

std::string LevelName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", level);
    return name;
}

// Every scene has its language and font managers, made first so that they are awake
// before anything that shows text, and the transitions that leave it.
engine::SceneBuilder WithManagers(engine::SceneBuilder build) {
    return [build = std::move(build)](engine::Scene& scene) {
        engine::SceneObject& managers = engine::SceneObject::Create("Localization");
        managers.AddComponent<LocalizationManager>();
        managers.AddComponent<FontManager>();
        FlowSceneBuilder::AddTransitions();
        build(scene);
    };
}

}  // namespace

std::filesystem::path SceneTable::LevelFileOf(int sceneIndex) {
    if (sceneIndex == SceneLoader::kTutorialIndex)
        return engine::AssetFolder::Of("levels/tutorial.json");
    int level = SceneLoader::FromSceneToLevel(sceneIndex) + 1;
    if (level < 1 || level > SceneLoader::kLevelCount) return {};
    if (IsInPlace(sceneIndex)) return InPlace().file;
    return engine::AssetFolder::Of("levels/" + LevelName(level) + ".json");
}

void SceneTable::UseLevelFile(const std::filesystem::path& file, std::optional<int> slot) {
    InPlace() = {file, slot.value_or(1), slot.has_value()};
}

bool SceneTable::KeepsRecords(int sceneIndex) {
    return !IsInPlace(sceneIndex) || InPlace().keepsRecords;
}

void SceneTable::RegisterAll() {
    engine::SceneManager::Register(kPreload, "Preload", WithManagers([](engine::Scene&) {
                                       FlowSceneBuilder::BuildPreload();
                                   }));
    engine::SceneManager::Register(
        SceneLoader::kLogoSceneIndex, "Logo",
        WithManagers([](engine::Scene&) { FlowSceneBuilder::BuildLogo(); }));
    engine::SceneManager::Register(
        SceneLoader::kMainMenuIndex, "MainMenu",
        WithManagers([](engine::Scene&) { MainMenuSceneBuilder::Build(); }));
    auto level = WithManagers([](engine::Scene& scene) {
        LevelSceneBuilder::BuildFromFile(LevelFileOf(scene.BuildIndex()),
                                         KeepsRecords(scene.BuildIndex()));
    });
    engine::SceneManager::Register(SceneLoader::kTutorialIndex, "Tutorial", level);
    for (int n = 1; n <= SceneLoader::kLevelCount; ++n)
        engine::SceneManager::Register(SceneLoader::FromLevelToScene(n - 1),
                                       "Level" + LevelName(n).substr(5), level);
}

}  // namespace game
