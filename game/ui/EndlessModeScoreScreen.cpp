/*
 * Takes the saved best at the start of the run, so Show can compare the run with the best it had
 * to beat; an equal score is not a new best.
 */
#include "game/ui/EndlessModeScoreScreen.h"

#include "game/level/EndlessModeLevelManager.h"
#include "game/save/EndlessModeLevelSave.h"

namespace game {

void EndlessModeScoreScreen::Start() {
    ScoreScreen::Start();
    maxScoreOnStart = EndlessModeLevelSave::GetScoreForCurrentLevel();
}

void EndlessModeScoreScreen::Show(LevelResult result) {
    EndlessModeLevelManager* manager = EndlessModeLevelManager::Instance();
    runScore = manager ? manager->Score() : 0;
    isNewBestScore = maxScoreOnStart < runScore;
    ScoreScreen::Show(result);
}

}  // namespace game
