#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/LevelResult.h"

namespace game {

// The best star count of every level in the timed mode. The table is shared by the
// whole run; the component in each level scene records a won level, and every level
// start as the last played.
class TimedModeLevelSave : public engine::Component {
public:
    static constexpr const char* TUTORIAL_ID = "tutorial";
    static constexpr const char* kLastPlayedLevelCode = "lastPlayedLevel";

    static void Initialize();
    static int GetStarsArrayLength() { return static_cast<int>(starCount.size()); }
    static int GetStarForLevel(int levelIndex);
    static int TotalStars() { return totalStars; }
    static int UnlockedLevels() { return totalStars - 1; }
    static bool Initialized() { return initialized; }
    static bool HasPlayedTutorial();
    static void SetHasPlayedTutorial(bool played);
    static engine::Event<>& OnLevelStarChanged() { return onLevelStarChanged; }
    static void Reset();

    void Start() override;

private:
    static void Load();
    static void Save(int levelIndex, int stars);
    static void Recount();
    void LevelOver(LevelResult result);

    static inline std::vector<int> starCount;
    static inline bool initialized = false;
    static inline int totalStars = 0;
    static inline engine::Event<> onLevelStarChanged;
};

}  // namespace game
