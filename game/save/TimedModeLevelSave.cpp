/*
 * Keeps the best stars of each level in a table filled from SaveManager, along with their total.
 * The table is read on first need and again after each cloud load. A won level reaches it through
 * LevelOver and Save, which writes only improvements, and each change recounts the total before
 * listeners are told.
 */
#include "game/save/TimedModeLevelSave.h"

#include <algorithm>

#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/SaveManager.h"

namespace game {

void TimedModeLevelSave::Initialize() {
    if (initialized) return;
    Load();
    SaveManager::OnCloudSaveFileLoaded().Subscribe([] { Load(); });
    initialized = true;
}

int TimedModeLevelSave::GetStarForLevel(int levelIndex) {
    Initialize();
    // The tutorial and other indexes outside the table have no stars.
    if (levelIndex < 0 || levelIndex >= GetStarsArrayLength()) return 0;
    return starCount[static_cast<size_t>(levelIndex)];
}

bool TimedModeLevelSave::HasPlayedTutorial() {
    return SaveManager::LoadLocal(TUTORIAL_ID, false);
}

void TimedModeLevelSave::SetHasPlayedTutorial(bool played) {
    SaveManager::SaveLocal(TUTORIAL_ID, played);
}

// Rebuilds the whole table, so values merged in from the cloud replace the ones held here.
void TimedModeLevelSave::Load() {
    starCount.assign(SceneLoader::kLevelCount, 0);
    for (int i = 0; i < SceneLoader::kLevelCount; ++i)
        starCount[static_cast<size_t>(i)] =
            SaveManager::Load(LevelSaveCode::GetSaveCodeForTimedMode(i), MergePolicy::Highest);
    Recount();
    onLevelStarChanged.Raise();
}

void TimedModeLevelSave::Save(int levelIndex, int stars) {
    Initialize();
    if (levelIndex < 0 || levelIndex >= GetStarsArrayLength()) return;
    int& stored = starCount[static_cast<size_t>(levelIndex)];
    // An equal result stops here too: with 2 stars stored, another 2 causes no write, upload or
    // event.
    if (stored >= stars) return;
    stored = stars;
    SaveManager::Save(LevelSaveCode::GetSaveCodeForTimedMode(levelIndex), stars,
                      MergePolicy::Highest, true);
    Recount();
    onLevelStarChanged.Raise();
}

void TimedModeLevelSave::Recount() {
    totalStars = 0;
    // A stored value outside 0 to 3 cannot distort the total: 5 counts as 3 and -1 as 0. The table
    // itself keeps the raw value.
    for (int stars : starCount) totalStars += std::clamp(stars, 0, 3);
}

void TimedModeLevelSave::Reset() {
    starCount.clear();
    initialized = false;
    totalStars = 0;
    onLevelStarChanged.Clear();
}

void TimedModeLevelSave::Start() {
    if (LevelManager* manager = LevelManager::Instance())
        manager->OnLevelOver.Subscribe(*this, [this](LevelResult r) { LevelOver(r); });
    // The level list opens on the level last started (0 for the tutorial).
    SaveManager::SaveLocal(kLastPlayedLevelCode, SceneLoader::CurrentLevelIndex() + 1);
    Initialize();
}

void TimedModeLevelSave::LevelOver(LevelResult result) {
    if (result != LevelResult::Success) return;
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    // The tutorial's index is -1, as Start stores it as 0, so Save ignores its result. Without a
    // progress manager the win counts 0 stars, which never beats a stored 0 or more.
    Save(SceneLoader::CurrentLevelIndex(), progress ? progress->StarCount() : 0);
}

}  // namespace game
