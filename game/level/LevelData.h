#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/passengers/VerticalDirection.h"

namespace game {

struct TrackData {
    std::string id;
    std::vector<engine::Vec2> points;
    std::optional<std::vector<std::pair<engine::Vec2, engine::Vec2>>> handles;  // in, out
    bool closed = false;
    std::optional<std::pair<float, float>> ends;  // left and right end-mark times
    std::optional<VerticalDirection> stations;
};

// A level as its file describes it.
struct LevelData {
    std::string name;
    std::vector<TrackData> tracks;

    const TrackData* FindTrack(const std::string& id) const;
};

}  // namespace game
