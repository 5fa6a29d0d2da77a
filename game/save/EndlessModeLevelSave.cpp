#include "game/save/EndlessModeLevelSave.h"

#include <numeric>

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
    if (score <= stored) return;
    stored = score;
    SaveManager::Save(LevelSaveCode::GetSaveCodeForEndlessMode(levelIndex), score,
                      MergePolicy::Highest, true);
    Recount();
    onScoreChanged.Raise();
}

void EndlessModeLevelSave::Recount() {
    totalScore = std::accumulate(levelScore.begin(), levelScore.end(), 0);
}

void EndlessModeLevelSave::Reset() {
    levelScore.clear();
    initialized = false;
    totalScore = 0;
    onScoreChanged.Clear();
}

}  // namespace game
