#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game {

class LocalizedText;

// A small note at the top of the screen when an achievement is first unlocked; it
// never takes a touch, is never the top screen and lives for the run, over every scene.
class AchievementToast : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kShownSeconds = 3.0f;

    // Builds the run's toast once (assets/ui/achievement_toast.json).
    static void Create();
    static AchievementToast* Instance() { return instance.Get(); }
    // The achievement on show, empty when none.
    const std::string& Showing() const { return showing; }

    void Awake() override;
    void Update() override;

private:
    void Use(engine::Canvas& canvas);
    void Show(const std::string& id);

    engine::ObjectRef<engine::Canvas> canvas;
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<LocalizedText> name;
    std::deque<std::string> waiting;
    std::string showing;
    float shownFor = 0;
    static inline engine::ObjectRef<AchievementToast> instance;
};

}  // namespace game
