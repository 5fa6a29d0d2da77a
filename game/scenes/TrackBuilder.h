#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/level/LevelData.h"

namespace engine {
class Scene;
}

namespace game {

class Path;

// Makes the track objects of a level: curve, sampled track with its trigger collider,
// end marks and station side.
class TrackBuilder {
public:
    static constexpr float kRoadHalfWidth = 0.3f;

    static void Build(const LevelData& level);
    // The level tracks of `scene` with their ids, in the order they were built.
    static std::vector<std::pair<std::string, Path*>> TracksOf(engine::Scene& scene);
};

}  // namespace game
