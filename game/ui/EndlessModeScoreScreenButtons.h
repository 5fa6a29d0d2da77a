#pragma once

#include "game/ui/ScoreScreenButtons.h"

namespace game {

// The endless screen's buttons: next level is offered when stars have opened it,
// whatever the run.
class EndlessModeScoreScreenButtons : public ScoreScreenButtons {
public:
    void Show(LevelResult result) override;
};

}  // namespace game
