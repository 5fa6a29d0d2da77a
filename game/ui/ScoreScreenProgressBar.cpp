/*
 * Dresses the bar by result: a win changes only the border's picture, a timeout also tints border
 * and fill, and a crash hides the whole object.
 */
#include "game/ui/ScoreScreenProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

void ScoreScreenProgressBar::Show(const ScoreScreenResult& shown) {
    switch (shown.result) {
        case LevelResult::Success:
            if (engine::Image* b = border.Get()) b->Art = successBorderSprite;
            break;
        case LevelResult::Timeout:
            if (engine::Image* b = border.Get()) {
                b->Art = timeoutBorderSprite;
                b->Color = timeoutColor;
            }
            if (engine::Image* f = fill.Get()) f->Color = timeoutColor;
            break;
        case LevelResult::Crashed:
            Object().SetActive(false);
            return;
    }
    // Without a counter progress is just its default 0, so the fill keeps the amount it had.
    if (engine::Image* f = fill.Get(); f && shown.hasCounter) f->FillAmount = shown.progress;
}

}  // namespace game
