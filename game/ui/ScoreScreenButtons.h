#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/LevelResult.h"

namespace engine {
class Button;
}

namespace game {

// Restart, level list and next level: the direct children of its object. Next level
// is offered only after a win that opened the next level (always on the last level,
// which leads to the main menu).
class ScoreScreenButtons : public engine::Component {
public:
    engine::ObjectRef<engine::Button> restartButton, homeButton, nextLevelButton;
    float disabledButtonAlpha = 0.25f;

    virtual void Show(LevelResult result);
    void DeactivateNextLevelButton();
    // Enter: the next level when it is offered, else restart.
    void MainAction();

    void RestartButtonDown();
    void HomeButtonDown();
    void NextLevelDown();

    void Awake() override;
    void Start() override;
};

}  // namespace game
