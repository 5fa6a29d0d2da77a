/*
 * Fills in the level number, title and subtitle for a result. A lost level takes both texts from
 * the Crashed or Timeout keys, while a win picks its title by star count and replaces the subtext
 * with the score line. The number starts transparent and fades in once Show is called.
 */
#include "game/ui/ScoreScreenText.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/core/ColorHelper.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizedText.h"

namespace game {

void ScoreScreenText::Awake() {
    if (engine::Label* number = levelNumber.Get())
        number->Color = ColorHelper::SetAlpha(number->Color, 0);
}

void ScoreScreenText::Show(const ScoreScreenResult& shown) {
    ShowLevelNumber(shown.result);
    ShowTitles(shown);
}

void ScoreScreenText::ShowLevelNumber(LevelResult result) {
    engine::Label* number = levelNumber.Get();
    if (!number) return;
    // A lost level's number turns black, while a win keeps the label's own colour.
    if (result != LevelResult::Success) number->Color = {0, 0, 0, 0};
    // Level indices start at 0, so index 4 reads as 5.
    number->Text = std::to_string(SceneLoader::CurrentLevelIndex() + 1);
    engine::ObjectRef<engine::Label> target = levelNumber;
    // The fade starts from the label's current alpha; a label that is gone reports 1, the end
    // value.
    engine::Tweens::To<float>(
        *number, [target] { return target ? target->Color.a : 1.0f; }, 1.0f, 1,
        [target](float a) {
            if (target) target->Color.a = a;
        });
}

void ScoreScreenText::ShowTitles(const ScoreScreenResult& shown) {
    auto showKeys = [this](const LocalisationId& keys) {
        if (LocalizedText* t = title.Get()) t->SetLocalizationKey(keys.TitleId);
        if (LocalizedText* s = subtext.Get()) s->SetLocalizationKey(keys.SubtextId);
    };
    switch (shown.result) {
        case LevelResult::Crashed:
            showKeys(Crashed);
            return;
        case LevelResult::Timeout:
            showKeys(Timeout);
            return;
        case LevelResult::Success:
            break;
    }
    // A star count past the keys there are shows the last one.
    if (LocalizedText* t = title.Get(); t && !SuccessKeys.empty()) {
        // One star gives entry 0. No stars would give -1 and is raised to 0, and with three keys
        // five stars give 4, lowered to 2.
        int entry = shown.hasCounter ? shown.stars - 1 : 0;
        entry = std::clamp(entry, 0, static_cast<int>(SuccessKeys.size()) - 1);
        t->SetLocalizationKey(SuccessKeys[static_cast<size_t>(entry)]);
    }
    if (LocalizedText* s = subtext.Get()) s->Object().SetActive(false);
    if (engine::SceneObject* parent = successSubtitleParent.Get()) parent->SetActive(true);
    // The score is capped at the goal, so 12 of 10 reads as 10 and 10.
    if (LocalizedText* count = successSubtitle.Get())
        count->SetArguments({std::to_string(std::clamp(shown.score, 0, shown.scoreNeeded)),
                             std::to_string(shown.scoreNeeded)});
}

}  // namespace game
