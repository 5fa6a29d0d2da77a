/*
 * Keeps the score label in step with the level manager's event and shows the saved best between
 * pause and unpause. Start makes the subscriptions; from then on the handlers do the work, and the
 * level-over one turns off the whole object.
 */
#include "game/ui/EndlessModeUI.h"

#include <cstdio>
#include <string>

#include "engine/ui/Label.h"
#include "game/core/GameDebug.h"
#include "game/core/GamePauseManager.h"
#include "game/core/LevelState.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/save/EndlessModeLevelSave.h"

namespace game {

void EndlessModeUI::Start() {
    // Room for any score, so a boarding never allocates.
    if (engine::Label* label = currentScoreText.Get()) label->Text.reserve(16);
    if (EndlessModeLevelManager* manager = EndlessModeLevelManager::Instance())
        manager->OnPassengerCountIncreased.Subscribe(*this, [this](int score) {
            if (engine::Label* label = currentScoreText.Get()) {
                // A 32-bit int needs at most 11 characters, as in -2147483648, and a terminating
                // null, so the text always fits and length is its true length.
                char text[16];
                int length = std::snprintf(text, sizeof text, "%d", score);
                label->Text.assign(text, static_cast<size_t>(length));
            }
        });
    else
        GameDebug::ShowInstanceNotFoundError<EndlessModeLevelManager>(this);
    GamePauseManager::OnGamePaused().Subscribe(*this, [this] { ShowBest(true); });
    GamePauseManager::OnGameUnpaused().Subscribe(*this, [this] { ShowBest(false); });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { Object().SetActive(false); });
    ShowBest(false);
    // Read once here, so each pause shows the best as it stood when the display started.
    if (engine::Label* label = bestScoreText.Get())
        label->Text = std::to_string(EndlessModeLevelSave::GetScoreForCurrentLevel());
}

void EndlessModeUI::ShowBest(bool shown) {
    if (engine::SceneObject* parent = bestScoreParent.Get()) parent->SetActive(shown);
}

}  // namespace game
