#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// A button that appears and goes with a fade: hidden and inert until FadeIn.
class UIButton : public engine::Component {
public:
    engine::ObjectRef<engine::Button> button;
    // Fades the whole button, its label with it.
    engine::ObjectRef<engine::CanvasGroup> group;
    float fadeInDuration = 1;
    float fadeOutDuration = 1;

    engine::Event<> OnClick;

    bool Shown() const { return shown; }
    void FadeIn();
    void FadeOut();

    void Awake() override;

private:
    void FadeTo(float alpha, float seconds);

    bool shown = false;
    engine::Tween fade;
};

}  // namespace game
