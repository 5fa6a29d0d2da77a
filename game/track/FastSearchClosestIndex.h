#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/core/PerformantList.h"

namespace game {

class Path;

// A cheaper closest-index search: one collider query for the nearest point of the
// track, then every twentieth sampled point by distance, then a short walk inside
// the nearest blocks. May miss the truly nearest point by a few indices.
class FastSearchClosestIndex {
public:
    static constexpr int kDefaultFastSearchSkip = 2;
    static constexpr float kDefaultPassSearchMinDistance = 0.2f;

    FastSearchClosestIndex(Path& path, const PerformantList<engine::Vec3>& list,
                           int divisionSize = 20);

    int Search(engine::Vec3 point);
    // The track's points or collider changed: earlier answers no longer hold.
    void Forget() { remembered = 0; }

private:
    // A drawn route asks about the same few points several times a step.
    struct Answer {
        engine::Vec2 point;
        bool onCollider;
        int index;
    };
    static constexpr int kRemembered = 4;

    int SearchAnew(engine::Vec3 point);
    void AddKey(float key, int index);

    Path& path;
    int divisionSize;
    const PerformantList<engine::Vec3>& list;
    std::vector<std::pair<float, int>> searchList;  // ascending by key
    engine::Vec3 searchPoint;
    std::array<Answer, kRemembered> answers{};
    int remembered = 0;  // how many of answers hold
    int nextAnswer = 0;  // the slot the next new answer takes
};

}  // namespace game
