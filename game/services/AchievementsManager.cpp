/*
 * Joins the fixed list of achievements with the player's saved counters and passes unlocks on to
 * the game service. CurrentCounters and Unlocked read the save, and Progress combines their
 * results with the list from All() without touching the store itself. The list and the targets in
 * Progress are matched by position only, so their order has to change together.
 */
#include "game/services/AchievementsManager.h"

#include <algorithm>

#include "game/level/SceneLoader.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/services/LocalGameService.h"
#include "game/services/PassengerCollectedAchievementWatcher.h"
#include "game/services/PerfectWinStreakAchievementWatcher.h"
#include "game/services/SDKManager.h"
#include "game/services/TrainCrashAchievementWatcher.h"

namespace game {

// The array is made on the first call and lives until the program ends, which lets
// AchievementProgress hold plain pointers to its entries.
const std::array<AchievementInfo, 12>& AchievementsManager::All() {
// Relies on joining adjacent string literals: "WinStreak1" yields the key
// "achievement.WinStreak1.name". It therefore takes a literal and cannot take the kWinStreak1
// constant, so the ids below must be kept equal to the header's constants by hand.
#define TRAMVALE_ACHIEVEMENT(id)                                        \
    AchievementInfo {                                                   \
        id, "achievement." id ".name", "achievement." id ".description" \
    }
    static const std::array<AchievementInfo, 12> all = {
        TRAMVALE_ACHIEVEMENT("CollectPassenger1"),   TRAMVALE_ACHIEVEMENT("CollectPassenger2"),
        TRAMVALE_ACHIEVEMENT("CollectPassenger3"),   TRAMVALE_ACHIEVEMENT("CrashTrain1"),
        TRAMVALE_ACHIEVEMENT("CrashTrain2"),         TRAMVALE_ACHIEVEMENT("CrashTrain3"),
        TRAMVALE_ACHIEVEMENT("WinStreak1"),          TRAMVALE_ACHIEVEMENT("WinStreak2"),
        TRAMVALE_ACHIEVEMENT("WinStreak3"),          TRAMVALE_ACHIEVEMENT("GameCompleted_1Star"),
        TRAMVALE_ACHIEVEMENT("GameCompleted_2Star"), TRAMVALE_ACHIEVEMENT("GameCompleted_3Star"),
    };
#undef TRAMVALE_ACHIEVEMENT
    return all;
}

// The unlocked flag comes from the given list and not from the counters, so an entry can have
// reached its target and still be reported as locked.
std::vector<AchievementProgress> AchievementsManager::Progress(
    const AchievementCounters& counters, const std::vector<std::string>& unlocked) {
    using Passengers = PassengerCollectedAchievementWatcher;
    using Crashes = TrainCrashAchievementWatcher;
    using Streak = PerfectWinStreakAchievementWatcher;
    // The star achievements ask for every level, so their target follows the level count.
    constexpr int kLevels = SceneLoader::kLevelCount;
    // In the order of All(): current and target per achievement.
    const std::pair<int, int> steps[] = {
        {counters.passengers, Passengers::kPassengerCount1},
        {counters.passengers, Passengers::kPassengerCount2},
        {counters.passengers, Passengers::kPassengerCount3},
        {counters.crashes, Crashes::kCrashCount1},
        {counters.crashes, Crashes::kCrashCount2},
        {counters.crashes, Crashes::kCrashCount3},
        {counters.winStreak, Streak::kFirstWinStreak},
        {counters.winStreak, Streak::kSecondWinStreak},
        {counters.winStreak, Streak::kThirdWinStreak},
        {counters.oneStarLevels, kLevels},
        {counters.twoStarLevels, kLevels},
        {counters.threeStarLevels, kLevels},
    };
    std::vector<AchievementProgress> progress;
    // The index runs over All() but also reads `steps`, so a new achievement needs a row in both.
    for (size_t i = 0; i < All().size(); ++i) {
        const AchievementInfo& info = All()[i];
        bool done = std::find(unlocked.begin(), unlocked.end(), info.id) != unlocked.end();
        // The count is capped at the target: 12 against a target of 10 is reported as 10 of 10.
        progress.push_back(
            {&info, std::min(steps[i].first, steps[i].second), steps[i].second, done});
    }
    return progress;
}

// The win streak is loaded with Latest because it can fall back, and Highest would keep an old,
// longer streak. The braces fill only the first three counters; the star counts start from their
// default of 0.
AchievementCounters AchievementsManager::CurrentCounters() {
    AchievementCounters counters{
        SaveManager::Load(PassengerCollectedAchievementWatcher::kSaveCode, MergePolicy::Highest),
        SaveManager::Load(TrainCrashAchievementWatcher::kSaveCode, MergePolicy::Highest),
        SaveManager::Load(PerfectWinStreakAchievementWatcher::kWinStreakSaveCode,
                          MergePolicy::Latest)};
    TimedModeLevelSave::Initialize();
    for (int level = 0; level < TimedModeLevelSave::GetStarsArrayLength(); ++level) {
        // A level counts towards each tier it reaches: two stars add one to the one-star and
        // two-star counts and nothing to the three-star count.
        int stars = TimedModeLevelSave::GetStarForLevel(level);
        counters.oneStarLevels += stars >= 1;
        counters.twoStarLevels += stars >= 2;
        counters.threeStarLevels += stars >= 3;
    }
    return counters;
}

std::vector<std::string> AchievementsManager::Unlocked() {
    return SaveManager::LoadLocal(LocalGameService::kAchievementsKey, std::vector<std::string>{});
}

void AchievementsManager::CompletedAchievement(const std::string& achievementId) {
    GameService* service = SDKManager::Service();
    if (service && service->SignedIn()) service->UnlockAchievement(achievementId);
}

// The event is raised whatever becomes of the sign-in, and also when there is no service at all,
// so listeners cannot take it as proof of being signed in.
void AchievementsManager::ShowAchievementUI() {
    GameService* service = SDKManager::Service();
    if (service && !service->SignedIn()) service->SignIn(true);
    onShowAchievements.Raise();
}

}  // namespace game
