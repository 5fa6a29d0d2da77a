#include "game/ui/EndlessModeScoreScreenText.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizedText.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/ui/EndlessModeScoreScreen.h"

namespace game {

int EndlessModeScoreScreenText::Band(int score) {
    return static_cast<int>(
        std::count_if(std::begin(kBands), std::end(kBands), [score](int b) { return score >= b; }));
}

// Every endless run is delivered as a success. The best already holds this run: the
// record saves on the same level-over event, before the screen shows.
void EndlessModeScoreScreenText::ShowTitles(const ScoreScreenResult&) {
    EndlessModeScoreScreen* screen = endlessScoreScreen.Get();
    int score = screen ? screen->RunScore() : 0;
    if (LocalizedText* t = title.Get()) {
        if (screen && screen->IsNewBestScore())
            t->SetLocalizationKey(NewBestId);
        else if (!SuccessKeys.empty())
            t->SetLocalizationKey(SuccessKeys[static_cast<size_t>(
                std::min(Band(score), static_cast<int>(SuccessKeys.size()) - 1))]);
    }
    if (LocalizedText* s = subtext.Get()) s->Object().SetActive(false);
    if (engine::Label* shownScore = scoreText.Get()) shownScore->Text = std::to_string(score);
    if (engine::SceneObject* parent = successSubtitleParent.Get()) parent->SetActive(true);
    if (engine::Label* best = bestScoreText.Get())
        best->Text = std::to_string(EndlessModeLevelSave::GetScoreForCurrentLevel());
}

}  // namespace game
