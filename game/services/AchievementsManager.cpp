#include "game/services/AchievementsManager.h"

#include "game/services/SDKManager.h"

namespace game {

const std::array<AchievementInfo, 12>& AchievementsManager::All() {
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

void AchievementsManager::CompletedAchievement(const std::string& achievementId) {
    GameService* service = SDKManager::Service();
    if (service && service->SignedIn()) service->UnlockAchievement(achievementId);
}

void AchievementsManager::ShowAchievementUI() {
    GameService* service = SDKManager::Service();
    if (service && !service->SignedIn()) service->SignIn(true);
    onShowAchievements.Raise();
}

}  // namespace game
