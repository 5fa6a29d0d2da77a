#pragma once

#include <string_view>

#include "engine/scene/ObjectRef.h"
#include "game/core/Singleton.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class TimedModeLevelTimer;
class TimedModeProgressManager;

// The level's heads-up display, on the root of assets/ui/hud.json: the time left and
// the passengers boarded toward the goal as text. The display (the dial, the bar and
// the pause button with them) is hidden once the level is over.
class LevelUI : public Singleton<LevelUI> {
public:
    static constexpr std::string_view kTimerId = "hud_timer";
    static constexpr std::string_view kProgressId = "hud_progress";

    engine::ObjectRef<engine::SceneObject> UIParent;

    void Start() override;
    void Update() override;

private:
    void ShowProgress();

    engine::ObjectRef<engine::Label> timerText;
    engine::ObjectRef<engine::Label> progressText;
    engine::ObjectRef<TimedModeLevelTimer> timer;
    engine::ObjectRef<TimedModeProgressManager> progress;
    int shownSecond = -1;
};

}  // namespace game
