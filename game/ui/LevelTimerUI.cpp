#include "game/ui/LevelTimerUI.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameDebug.h"
#include "game/level/TimedModeLevelTimer.h"

namespace game {

void LevelTimerUI::Start() {
    timer = Object().GetComponent<engine::Image>();
    levelTimer = TimedModeLevelTimer::Instance();
    if (!levelTimer) GameDebug::ShowInstanceNotFoundError<TimedModeLevelTimer>(this);
    Update();  // a level over on its first frame still shows its dial right
}

// A level without a time allowance shows an empty dial rather than dividing by zero.
void LevelTimerUI::Update() {
    engine::Image* image = timer.Get();
    TimedModeLevelTimer* time = levelTimer.Get();
    if (!image || !time) return;
    float allotted = time->TimeAllotted();
    image->FillAmount = allotted > 0 ? std::clamp(time->TimeRemaining() / allotted, 0.0f, 1.0f) : 0;
}

}  // namespace game
