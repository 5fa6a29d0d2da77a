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

// The two arrows at the screen's sides that move between the menu's screens.
class ArrowButtonsUI : public engine::Component {
public:
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::Button> leftArrow, rightArrow;
    float fadeDuration = 0.5f;
    // Each arrow points the way it leads: in a mirrored interface the two swap sides.
    static constexpr const char* kLeftArt = "ui_arrow_left";
    static constexpr const char* kRightArt = "ui_arrow_right";

    engine::Event<> OnLeftArrowClicked, OnRightArrowClicked;

    void LeftArrowClicked() { OnLeftArrowClicked.Raise(); }
    void RightArrowClicked() { OnRightArrowClicked.Raise(); }
    void FadeIn() { FadeTo(1); }
    void FadeOut() { FadeTo(0); }
    void FadeTo(float alpha, float seconds);
    // Only the arrows that lead somewhere: none left of the settings, none right of the list.
    void ShowSides(bool left, bool right);

    void Awake() override;
    void LateUpdate() override;

private:
    void FadeTo(float alpha) { FadeTo(alpha, fadeDuration); }

    engine::Tween fade;
};

}  // namespace game
