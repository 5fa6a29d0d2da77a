#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

// Every achievement with its progress and whether it is unlocked, over the current
// scene; the game service's achievements list on the desktop.
class AchievementsScreen : public engine::Component {
public:
    // Builds the screen (assets/ui/achievements.json) unless one is open already.
    static void Open();
    static AchievementsScreen* Instance() { return instance.Get(); }

    void Awake() override;

private:
    void Refresh();

    static inline engine::ObjectRef<AchievementsScreen> instance;
};

}  // namespace game
