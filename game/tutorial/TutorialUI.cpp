/*
 * Shows the instruction and progress for each tutorial step and hides the panel when the level is
 * over. Each ShowNext moves one shared index through the circles and the translation keys, then
 * fades the text in; FadeOutText hides it between steps. The skip button's click is passed on
 * through OnSkipButtonDown.
 */
#include "game/tutorial/TutorialUI.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/DeferredFunctions.h"
#include "game/core/LevelState.h"
#include "game/localization/LocalizedText.h"

namespace game {

void TutorialUI::Start() {
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { LevelOver(); });
    if (engine::Button* skip = skipButton.Get())
        skip->OnClick.Subscribe(*this, [this] { SkipButtonDown(); });
}

// Steps past the keys show no text, steps past the circles fill none.
void TutorialUI::ShowNext() {
    ++index;
    if (index < static_cast<int>(circles.size()))
        if (engine::Animator* circle = circles[static_cast<size_t>(index)].Get())
            circle->Play("Fill");
    LocalizedText* text = localizedText.Get();
    if (!text) return;
    if (index < static_cast<int>(TranslationsNames.size()))
        text->SetLocalizationKey(TranslationsNames[static_cast<size_t>(index)]);
    else
        text->SetText("");
    FadeTextTo(1, kFadeInTime);
}

void TutorialUI::FadeOutText() {
    FadeTextTo(0, kFadeOutTime);
}

void TutorialUI::FadeTextTo(float alpha, float seconds) {
    LocalizedText* text = localizedText.Get();
    auto* label = text ? text->Object().GetComponent<engine::Label>() : nullptr;
    if (!label) return;
    // A fade still running would write the same alpha, so it is stopped first.
    engine::Tweens::KillAll(*label);
    engine::ObjectRef<engine::Label> target = *label;
    // The start is the label's present alpha: a fade-out cut off at 0.4 turns into a fade-in from
    // 0.4 to 1.
    engine::Tweens::To<float>(
        *label, [target] { return target ? target->Color.a : 0.0f; }, alpha, seconds,
        [target](float a) {
            if (target) target->Color.a = a;
        });
}

void TutorialUI::LevelOver() {
    engine::Animator* panel = Panel.Get();
    if (!panel) return;
    panel->Play("FadeOut");
    engine::ObjectRef<TutorialUI> self = *this;
    // The object is switched off only after the fade-out time, if it still exists by then.
    DeferredFunctions::WaitFor(kFadeOutTime, [self] {
        if (TutorialUI* ui = self.Get()) ui->Object().SetActive(false);
    });
}

}  // namespace game
