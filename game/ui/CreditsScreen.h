#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class UIButton;

// Who made the game, over the settings screen.
class CreditsScreen : public engine::Component {
public:
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::Button> exitButton;
    engine::ObjectRef<UIButton> homeButton;

    bool Shown() const { return shown; }
    void Show();
    void Hide();

    void Awake() override;

private:
    void SetShown(bool value);

    bool shown = false;
};

}  // namespace game
