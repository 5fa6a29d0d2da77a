/*
 * Reports a level's start when its scene starts and its outcome when the level manager announces
 * the end. Start also raises the level's stored count of tries, which LevelOver later sends with a
 * success.
 */
#include "game/services/LevelAnalytics.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/save/SaveManager.h"
#include "game/services/Analytics.h"

namespace game {

int LevelAnalytics::CurrentLevelNumber() const {
    constexpr int kFirstLevelScene = 3;  // the tutorial's scene
    // Scene 3 gives 0 and scene 4 gives 1; a scene before the tutorial would give a negative
    // number.
    return Object().GetScene().BuildIndex() - kFirstLevelScene;
}

std::map<int, int>& LevelAnalytics::LevelTriesDictionary() {
    // The table is static, so it is shared by the components of successive scenes and read from
    // the store again only after Reset.
    if (!tries) tries = SaveManager::LoadLocal(kLevelTryDictKey, std::map<int, int>{});
    return *tries;
}

void LevelAnalytics::Start() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    level->OnLevelOver.Subscribe(*this, [this](LevelResult result) { LevelOver(result); });
    Analytics::LevelOpened(CurrentLevelNumber());
    std::map<int, int>& table = LevelTriesDictionary();
    // A level not yet in the table starts from 0, so its first start stores 1.
    ++table[CurrentLevelNumber()];
    SaveManager::SaveLocal(kLevelTryDictKey, table);
}

// A level without a timer or a goal counter (the tutorial) reports 0 for them.
void LevelAnalytics::LevelOver(LevelResult result) {
    int level = CurrentLevelNumber();
    if (result != LevelResult::Success) {
        Analytics::LevelFailed(level, result);
        return;
    }
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    TimedModeLevelTimer* timer = TimedModeLevelTimer::Instance();
    // Start has already counted the current try, so a success at the first go reports 1.
    auto found = LevelTriesDictionary().find(level);
    Analytics::LevelCompleted(level, progress ? progress->StarCount() : 0,
                              timer ? timer->CurrentTime() : 0.0f,
                              found == LevelTriesDictionary().end() ? 0 : found->second);
}

}  // namespace game
