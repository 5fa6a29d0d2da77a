#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "game/save/CloudSave.h"

namespace game {

// The phone's game service as the game uses it: sign-in and the cloud save of the
// integers. Completions are raised on the main thread.
class GameService : public CloudSave {
public:
    virtual void SignIn(bool loadCloudAfter) = 0;
    virtual void SignOut() = 0;
    virtual void LoadCloud() = 0;
    // Reports an achievement as unlocked; repeats are ignored.
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual bool AchievementUnlocked(const std::string& id) const = 0;

    engine::Event<bool> OnSignedInChanged;
    // Whether the load worked, and the cloud's values.
    engine::Event<bool, const CloudValues&> OnCloudLoadComplete;
    // Another device changed the cloud save while this one was signed in.
    engine::Event<const CloudValues&> OnNewCloudValues;
    // Raised once per achievement, when it is first unlocked.
    engine::Event<const std::string&> OnAchievementUnlocked;
};

}  // namespace game
