#pragma once

#include "game/core/LevelResult.h"

namespace game {

// How the level went, taken once when it ended: the counter keeps counting after the
// end (passengers still board), and the screen shows what was saved.
struct ScoreScreenResult {
    LevelResult result = LevelResult::Success;
    bool hasCounter = false;
    int stars = 0;
    int score = 0;
    int scoreNeeded = 0;
    float progress = 0;
};

}  // namespace game
