#pragma once

#include "game/level/LevelData.h"

namespace game {

// Makes the track objects of a level: curve, sampled track with its trigger collider,
// end marks and station side.
class TrackBuilder {
public:
    static constexpr float kRoadHalfWidth = 0.3f;

    static void Build(const LevelData& level);
};

}  // namespace game
