#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/level/LevelData.h"
#include "game/passengers/ColorType.h"

namespace testing_support {

// A level of three straight tracks across the field and a train on each, its trains
// `delay` seconds apart.
inline game::LevelData ThreeTracks(float delay, int seconds = 120, int goal = 30) {
    game::LevelData level;
    level.seconds = seconds;
    level.goal = goal;
    level.spawnDelay = {delay, delay};
    for (int i = 0; i < 3; ++i) {
        std::string id(1, static_cast<char>('A' + i));
        float y = -4.0f + 4.0f * static_cast<float>(i);
        level.tracks.push_back(
            {id, {{-13, y}, {13, y}}, std::nullopt, false, std::pair{0.08f, 0.92f}, std::nullopt});
        level.trains.push_back({game::kTrainColors[i], id, game::SpawnEnd::Start, 1, 1, true});
    }
    return level;
}

}  // namespace testing_support
