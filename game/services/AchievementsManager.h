#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace game {

struct AchievementInfo {
    const char* id;    // the code's name, also the game service's id on the desktop
    const char* name;  // text keys
    const char* description;
};

// What the watchers count, as stored.
struct AchievementCounters {
    int passengers = 0;
    int crashes = 0;
    int winStreak = 0;
    int oneStarLevels = 0;
    int twoStarLevels = 0;
    int threeStarLevels = 0;
};

struct AchievementProgress {
    const AchievementInfo* info;
    int current;
    int target;
    bool unlocked;
};

// The thin link to the game service's achievements.
class AchievementsManager {
public:
    static constexpr const char* kCollectPassenger1 = "CollectPassenger1";
    static constexpr const char* kCollectPassenger2 = "CollectPassenger2";
    static constexpr const char* kCollectPassenger3 = "CollectPassenger3";
    static constexpr const char* kCrashTrain1 = "CrashTrain1";
    static constexpr const char* kCrashTrain2 = "CrashTrain2";
    static constexpr const char* kCrashTrain3 = "CrashTrain3";
    static constexpr const char* kWinStreak1 = "WinStreak1";
    static constexpr const char* kWinStreak2 = "WinStreak2";
    static constexpr const char* kWinStreak3 = "WinStreak3";
    static constexpr const char* kGameCompleted1Star = "GameCompleted_1Star";
    static constexpr const char* kGameCompleted2Star = "GameCompleted_2Star";
    static constexpr const char* kGameCompleted3Star = "GameCompleted_3Star";

    // Every achievement, by family and tier.
    static const std::array<AchievementInfo, 12>& All();

    // Every achievement with how far the counters have come (the achievements list,
    // --dump-save).
    static std::vector<AchievementProgress> Progress(const AchievementCounters& counters,
                                                     const std::vector<std::string>& unlocked);
    // The counters and unlocks as the store holds them now.
    static AchievementCounters CurrentCounters();
    static std::vector<std::string> Unlocked();

    // Reported only while signed in; a report made signed out is not kept.
    static void CompletedAchievement(const std::string& achievementId);
    // Signs in if needed, then asks for the achievements list to be shown.
    static void ShowAchievementUI();
    static engine::Event<>& OnShowAchievements() { return onShowAchievements; }
    static void Reset() { onShowAchievements.Clear(); }

private:
    static inline engine::Event<> onShowAchievements;
};

}  // namespace game
