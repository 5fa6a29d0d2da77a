#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/save/SaveManager.h"
#include "game/services/AchievementSaver.h"

namespace game {

// A watcher that lives for the whole run: the first of its kind survives scene loads,
// and later copies (its scene entered again) remove themselves.
template <class T>
class AchievementWatcherBase : public engine::Component {
public:
    static T* ActiveInstance() { return activeInstance.Get(); }
    bool IsActiveInstance() const { return ActiveInstance() == this; }

    void Awake() override {
        if (T* active = ActiveInstance(); active && active != this) {
            engine::SceneObject::Destroy(*this);
            return;
        }
        activeInstance = static_cast<T*>(this);
        engine::SceneManager::DontDestroyOnLoad(Object());
    }

protected:
    // On the device at once; up to the cloud with the next gathered upload.
    static void SaveCounter(const char* code, int value, MergePolicy policy) {
        SaveManager::Save(code, value, policy, false);
        AchievementSaver::Save();
    }

private:
    static inline engine::ObjectRef<T> activeInstance;
};

}  // namespace game
