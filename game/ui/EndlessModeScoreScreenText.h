#pragma once

#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/ui/ScoreScreenText.h"

namespace engine {
class Label;
}

namespace game {

class EndlessModeScoreScreen;

// The endless screen's titles: a new best, or a title by how far the run got; the
// run's score and the level's best.
class EndlessModeScoreScreenText : public ScoreScreenText {
public:
    // Scores from which each next title of SuccessKeys is shown.
    static constexpr int kBands[] = {200, 400, 600, 1000};

    // The run's score, and the level's best.
    engine::ObjectRef<engine::Label> scoreText, bestScoreText;
    engine::ObjectRef<EndlessModeScoreScreen> endlessScoreScreen;
    std::string NewBestId;

    static int Band(int score);

protected:
    void ShowTitles(const ScoreScreenResult& shown) override;
};

}  // namespace game
