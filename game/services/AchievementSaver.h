#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

// Gathers the counters' cloud uploads: changes within a short while go up together.
class AchievementSaver : public engine::Component {
public:
    // Real seconds between the first request and the upload; above 0.
    float DelayAfterSaveRequest = 1;

    static AchievementSaver* Instance() { return instance.Get(); }
    static bool SaveRequested() { return saveRequested; }
    float Timer() const { return timer; }
    // Without a saver the counters stay on the device until the next upload.
    static void Save();
    static void Reset() { saveRequested = false; }

    void Awake() override;
    void Update() override;

private:
    float timer = -1;
    static inline bool saveRequested = false;
    static inline engine::ObjectRef<AchievementSaver> instance;
};

}  // namespace game
