#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/passengers/ColorType.h"
#include "game/track/VerticalDirection.h"

namespace game {

struct TrackData {
    std::string id;
    std::vector<engine::Vec2> points;
    std::optional<std::vector<std::pair<engine::Vec2, engine::Vec2>>> handles;  // in, out
    bool closed = false;
    std::optional<std::pair<float, float>> ends;  // left and right end-mark times
    std::optional<VerticalDirection> stations;
};

enum class SpawnEnd { Start, End, Both };

struct TrainData {
    ColorType color = ColorType::Red;
    std::string track;
    SpawnEnd from = SpawnEnd::Start;
    int carriages = 0;
    int endlessCarriages = 0;
    bool active = true;
};

struct StationTypeData {
    ColorType color = ColorType::Red;
    int count = 1;
};

struct CameraData {
    float size = 6;
    engine::Vec2 center;
    float aspect = 16.0f / 9.0f;
};

// A tree or bush of the scenery, placed by tools/plant_trees.py.
struct TreeData {
    std::string art;
    engine::Vec2 at;
    float size = 1;
};

// The look around the tracks: where the wind comes from (degrees, 0 = from the right)
// and the trees.
struct SceneryData {
    float wind = 200;
    std::vector<TreeData> trees;
};

// A level as its file describes it; absent fields keep these defaults.
struct LevelData {
    std::string name;
    CameraData camera;
    int seconds = 120;
    int goal = 30;
    std::pair<float, float> spawnDelay{2, 4};
    std::vector<TrackData> tracks;
    std::vector<TrainData> trains;
    std::vector<StationTypeData> stationTypes;
    std::pair<int, int> passengers{5, 6};
    SceneryData scenery;

    const TrackData* FindTrack(const std::string& id) const;
};

}  // namespace game
