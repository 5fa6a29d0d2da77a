#pragma once

#include "game/ui/ScoreScreen.h"

namespace game {

// The score screen of an endless run: the run's score, the level's best and a title
// for a new best instead of stars and a passenger count.
class EndlessModeScoreScreen : public ScoreScreen {
public:
    bool IsNewBestScore() const { return isNewBestScore; }
    // The run's score, taken once when the run ended.
    int RunScore() const { return runScore; }

    float InitialWaitSuccess() const override { return 0.5f; }

    void Start() override;
    void Show(LevelResult result) override;

private:
    int maxScoreOnStart = 0;
    int runScore = 0;
    bool isNewBestScore = false;
};

}  // namespace game
