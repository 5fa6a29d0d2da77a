/*
 * Keeps a static table of best endless scores, filled from SaveManager on first use and again when
 * the cloud save file arrives. Lookups and Save call Initialize themselves, while TotalScore
 * returns the cached sum as it stands, so its callers must initialize first. A load or an improved
 * score recounts that sum before raising the change event, so listeners read the new total.
 */
#include "game/save/EndlessModeLevelSave.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/SaveManager.h"

namespace game {

void EndlessModeLevelSave::Initialize() {
    if (initialized) return;
    Load();
    SaveManager::OnCloudSaveFileLoaded().Subscribe([] { Load(); });
    initialized = true;
}

int EndlessModeLevelSave::GetScoreForLevel(int levelIndex) {
    Initialize();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelScore.size())) return 0;
    return levelScore[static_cast<size_t>(levelIndex)];
}

int EndlessModeLevelSave::GetScoreForCurrentLevel() {
    return GetScoreForLevel(SceneLoader::CurrentLevelIndex());
}

void EndlessModeLevelSave::Load() {
    levelScore.assign(SceneLoader::kLevelCount, 0);
    for (int i = 0; i < SceneLoader::kLevelCount; ++i)
        levelScore[static_cast<size_t>(i)] =
            SaveManager::Load(LevelSaveCode::GetSaveCodeForEndlessMode(i), MergePolicy::Highest);
    Recount();
    onScoreChanged.Raise();
}

void EndlessModeLevelSave::Save(int levelIndex, int score) {
    Initialize();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelScore.size())) return;
    int& stored = levelScore[static_cast<size_t>(levelIndex)];
    // Equal scores stop here too: with 40 stored, another 40 writes nothing and raises nothing,
    // while 41 does both.
    if (score <= stored) return;
    stored = score;
    SaveManager::Save(LevelSaveCode::GetSaveCodeForEndlessMode(levelIndex), score,
                      MergePolicy::Highest, true);
    Recount();
    onScoreChanged.Raise();
}

// The manager stops counting at the level's end, so this is the run's score.
void EndlessModeLevelSave::Start() {
    Initialize();
    LevelManager* level = LevelManager::Instance();
    // In other modes nothing is subscribed, so their results leave this table alone.
    if (GameModeManager::CurrentGameMode() != GameMode::Endless || !level) return;
    level->OnLevelOver.Subscribe(*this, [](LevelResult) {
        if (EndlessModeLevelManager* manager = EndlessModeLevelManager::Instance())
            Save(SceneLoader::CurrentLevelIndex(), manager->Score());
    });
}

// Summed in 64 bits and held within int: records come from other copies of the game.
void EndlessModeLevelSave::Recount() {
    // Two records of 2,000,000,000 add up to 4,000,000,000, which the clamp below turns into
    // 2,147,483,647.
    int64_t total = std::accumulate(levelScore.begin(), levelScore.end(), int64_t{0});
    totalScore = static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Dropping the flag makes the next Initialize read the table again; listeners of the score event
// are removed and must subscribe anew.
void EndlessModeLevelSave::Reset() {
    levelScore.clear();
    initialized = false;
    totalScore = 0;
    onScoreChanged.Clear();
}

}  // namespace game
