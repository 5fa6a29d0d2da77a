#include "game/ui/LevelUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDebug.h"
#include "game/core/LevelState.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"

namespace game {
namespace {

// Room for any text these labels show, so writing one never allocates.
constexpr size_t kTextCapacity = 32;

engine::Label* FindLabel(engine::SceneObject& root, std::string_view id,
                         const engine::Component* script) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    engine::Label* label = rect ? rect->Find<engine::Label>(id) : nullptr;
    if (!label)
        GameDebug::ShowComponentNotFoundError<engine::Label>(script);
    else
        label->Text.reserve(kTextCapacity);
    return label;
}

// Written into the label's own storage: a steady frame allocates nothing.
void Write(engine::Label& label, const char* format, int a, int b) {
    char text[kTextCapacity];
    int length = std::snprintf(text, sizeof text, format, a, b);
    label.Text.assign(text, static_cast<size_t>(std::clamp(length, 0, int(sizeof text) - 1)));
}

}  // namespace

void LevelUI::Start() {
    timerText = FindLabel(Object(), kTimerId, this);
    progressText = FindLabel(Object(), kProgressId, this);
    timer = TimedModeLevelTimer::Instance();
    progress = TimedModeProgressManager::Instance();
    if (!timer) GameDebug::ShowInstanceNotFoundError<TimedModeLevelTimer>(this);
    if (!progress) GameDebug::ShowInstanceNotFoundError<TimedModeProgressManager>(this);
    if (progress) progress->OnProgressChanged.Subscribe(*this, [this](float) { ShowProgress(); });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            if (engine::SceneObject* hud = UIParent.Get()) hud->SetActive(false);
        });
    ShowProgress();
}

// The timer counts down to whole seconds, so it reads 0:00 only when the time is up;
// its text changes once a second.
void LevelUI::Update() {
    engine::Label* label = timerText.Get();
    if (!label || !timer) return;
    int second = std::max(0, static_cast<int>(std::ceil(timer->TimeRemaining())));
    if (second == shownSecond) return;
    shownSecond = second;
    Write(*label, "%d:%02d", second / 60, second % 60);
}

void LevelUI::ShowProgress() {
    engine::Label* label = progressText.Get();
    if (label && progress) Write(*label, "%d / %d", progress->Score(), progress->ScoreNeeded());
}

}  // namespace game
