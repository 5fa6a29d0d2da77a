#include "game/services/AchievementSaver.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/save/SaveManager.h"

namespace game {

void AchievementSaver::Save() {
    AchievementSaver* saver = Instance();
    if (saveRequested || !saver) return;
    saveRequested = true;
    saver->timer = saver->DelayAfterSaveRequest;
}

void AchievementSaver::Awake() {
    if (AchievementSaver* active = Instance(); active && active != this) {
        engine::SceneObject::Destroy(*this);
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(Object());
}

// Real time, so a pause (the score screen may pause) does not hold the upload back.
void AchievementSaver::Update() {
    if (!saveRequested || timer <= 0 || Instance() != this) return;
    timer -= engine::Time::UnscaledDeltaTime();
    if (timer > 0) return;
    saveRequested = false;
    timer = -1;
    SaveManager::SaveToCloud();
}

}  // namespace game
