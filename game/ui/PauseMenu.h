#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Singleton.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class BackgroundPanel;

// The menu a pause brings up over the darkened level: resume, restart, home and the
// music and sound switches. It shows on every pause and hides on every resume; the
// hidden menu's tree is switched off once its hide animations have played.
class PauseMenu : public Singleton<PauseMenu> {
public:
    static constexpr float kHideAfter = 0.7f;
    static constexpr const char* kNoBlur =
        "Blur is not assigned. Blur will not work for P0ause menu.";

    // The menu's own tree and the group over it.
    engine::ObjectRef<engine::SceneObject> menu;
    engine::ObjectRef<engine::CanvasGroup> UIParent;
    engine::ObjectRef<BackgroundPanel> blur;
    engine::ObjectRef<engine::Button> resumeButton, restartButton, homeButton, musicButton,
        soundButton;

    engine::Event<> OnMenuShow;
    engine::Event<> OnMenuHide;
    engine::Event<engine::SceneObject&> OnButtonPressed;

    void ShowUI();
    void HideUI();
    void Resume(engine::SceneObject& sender);
    void Restart(engine::SceneObject& sender);
    void Home(engine::SceneObject& sender);
    void ToggleMusic(engine::SceneObject& sender);
    void ToggleSound(engine::SceneObject& sender);

    void Start() override;

private:
    void Bind(engine::ObjectRef<engine::Button>& button,
              void (PauseMenu::*pressed)(engine::SceneObject&));
    void SetGroup(float alpha, bool usable);

    bool shown = false;
};

}  // namespace game
