/*
 * Registers a builder for each scene and decides which file a level scene is built from. The
 * builders run when a scene is made, not when it is registered, so a file set through UseLevelFile
 * counts for each level scene built after that call. The shared setting is the one replacement
 * file with its level number and whether its runs are recorded; LevelFileOf and KeepsRecords both
 * consult it.
 */
#include "game/scenes/SceneTable.h"

#include <cstdio>
#include <string>

#include "engine/platform/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameModeManager.h"
#include "game/level/SceneLoader.h"
#include "game/localization/FontManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"
#include "game/services/AchievementSaver.h"
#include "game/services/AchievementsManager.h"
#include "game/services/LevelCompletedAchievementWatcher.h"
#include "game/services/PassengerCollectedAchievementWatcher.h"
#include "game/services/PerfectWinStreakAchievementWatcher.h"
#include "game/services/TrainCrashAchievementWatcher.h"
#include "game/ui/AchievementToast.h"
#include "game/ui/AchievementsScreen.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/TrainPicker.h"

namespace game {
namespace {

// One level file that stands in for a shipped one. The level number counts from 1, and an empty
// path means that no level is replaced.
struct LevelFileInPlace {
    std::filesystem::path file;  // empty: the shipped levels
    int level = 1;
    bool keepsRecords = false;
};

// The static inside the function makes one setting for the whole program, created at its first
// use.
LevelFileInPlace& InPlace() {
    static LevelFileInPlace inPlace;
    return inPlace;
}

bool IsInPlace(int sceneIndex) {
    // FromSceneToLevel counts from 0 and the stored level from 1, hence the added 1. The test for
    // an empty file comes first, as the default level of 1 would otherwise match the first level.
    return !InPlace().file.empty() &&
           SceneLoader::FromSceneToLevel(sceneIndex) + 1 == InPlace().level;
}

std::string LevelName(int level) {
    char name[16];
    // Pads to two digits: 7 becomes level07 and 12 becomes level12.
    std::snprintf(name, sizeof name, "level%02d", level);
    return name;
}

// The first scene's watchers live for the run; the copies of later scenes remove
// themselves, so a run may start in any scene.
void AddAchievementWatchers() {
    AchievementToast::Create();
    engine::SceneObject& watchers = engine::SceneObject::Create("Achievements");
    watchers.AddComponent<PassengerCollectedAchievementWatcher>();
    watchers.AddComponent<TrainCrashAchievementWatcher>();
    watchers.AddComponent<PerfectWinStreakAchievementWatcher>();
    watchers.AddComponent<LevelCompletedAchievementWatcher>();
    watchers.AddComponent<AchievementSaver>();
}

// Every scene has its language and font managers, made first so that they are awake
// before anything that shows text, and the transitions that leave it.
engine::SceneBuilder WithManagers(engine::SceneBuilder build) {
    // The wrapped builder is moved into the returned function and runs last, after the managers,
    // keys, transitions and watchers exist.
    return [build = std::move(build)](engine::Scene& scene) {
        engine::SceneObject& managers = engine::SceneObject::Create("Localization");
        managers.AddComponent<LocalizationManager>();
        managers.AddComponent<FontManager>();
        engine::SceneObject& keys = engine::SceneObject::Create("Keys");
        keys.AddComponent<FocusNavigator>();
        keys.AddComponent<TrainPicker>();
        FlowSceneBuilder::AddTransitions();
        AddAchievementWatchers();
        build(scene);
    };
}

}  // namespace

std::filesystem::path SceneTable::LevelFileOf(int sceneIndex) {
    if (sceneIndex == SceneLoader::kTutorialIndex)
        return engine::AssetFolder::Of("levels/tutorial.json");
    int level = SceneLoader::FromSceneToLevel(sceneIndex) + 1;
    // An index outside the levels gives an empty path. This is checked before the replacement, so
    // a slot beyond the last level never takes effect.
    if (level < 1 || level > SceneLoader::kLevelCount) return {};
    if (IsInPlace(sceneIndex)) return InPlace().file;
    return engine::AssetFolder::Of("levels/" + LevelName(level) + ".json");
}

void SceneTable::UseLevelFile(const std::filesystem::path& file, std::optional<int> slot) {
    // With slot 3 the file replaces level 3 and its runs are recorded. Without a slot it replaces
    // level 1 and leaves no records, so trying out a file does not touch the player's progress.
    InPlace() = {file, slot.value_or(1), slot.has_value()};
}

// Shipped levels keep records; a replaced one does so only if it was given a slot.
bool SceneTable::KeepsRecords(int sceneIndex) {
    return !IsInPlace(sceneIndex) || InPlace().keepsRecords;
}

void SceneTable::RegisterAll() {
    // The settings' achievements button asks the service; on the desktop this answers.
    AchievementsManager::OnShowAchievements().Subscribe(&AchievementsScreen::Open);
    engine::SceneManager::Register(kPreload, "Preload", WithManagers([](engine::Scene&) {
                                       FlowSceneBuilder::BuildPreload();
                                   }));
    engine::SceneManager::Register(
        SceneLoader::kLogoSceneIndex, "Logo",
        WithManagers([](engine::Scene&) { FlowSceneBuilder::BuildLogo(); }));
    engine::SceneManager::Register(
        SceneLoader::kMainMenuIndex, "MainMenu",
        WithManagers([](engine::Scene&) { MainMenuSceneBuilder::Build(); }));
    // One builder serves all the numbered levels; it learns which one it is making from the
    // scene's build index.
    auto level = WithManagers([](engine::Scene& scene) {
        LevelSceneBuilder::BuildFromFile(LevelFileOf(scene.BuildIndex()),
                                         KeepsRecords(scene.BuildIndex()));
    });
    // Always timed, whatever the player chose, and without keeping the switch: the
    // endless mode would replace the carriers the lessons hold.
    engine::SceneManager::Register(
        SceneLoader::kTutorialIndex, "Tutorial", WithManagers([](engine::Scene& scene) {
            // This has to come before the build, because LevelSceneBuilder reads the current mode
            // while it makes the score screen.
            GameModeManager::ChangeGameMode(GameMode::Timed, false);
            LevelSceneBuilder::BuildFromFile(LevelFileOf(scene.BuildIndex()),
                                             KeepsRecords(scene.BuildIndex()));
            TutorialSceneBuilder::Build();
        }));
    // Level numbers run from 1 while FromLevelToScene counts from 0. Cutting the first five
    // letters off level07 leaves 07, so the scene is called Level07.
    for (int n = 1; n <= SceneLoader::kLevelCount; ++n)
        engine::SceneManager::Register(SceneLoader::FromLevelToScene(n - 1),
                                       "Level" + LevelName(n).substr(5), level);
}

}  // namespace game
