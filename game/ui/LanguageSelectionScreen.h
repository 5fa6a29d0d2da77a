#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class CameraMovement;
class LanguageButton;
class UIButton;

// The list of the twenty languages over the settings screen. It takes presses only a
// second after opening (a tap meant for the screen below does not pick a language),
// and the camera stays put while it is open, that second included.
class LanguageSelectionScreen : public engine::Component {
public:
    static constexpr float kInteractableAfter = 1;

    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::Button> exitButton;
    engine::ObjectRef<UIButton> homeButton;
    engine::ObjectRef<CameraMovement> cameraMovement;
    std::vector<engine::ObjectRef<LanguageButton>> languageButtons;

    bool Shown() const { return shown; }
    bool Interactable() const;
    void Show();
    void Hide();

    void Awake() override;
    void Update() override;

private:
    void MakeInteractable(bool value);
    void Refresh();

    bool shown = false;
    float shownFor = 0;
};

}  // namespace game
