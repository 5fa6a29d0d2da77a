#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace game {

class Train;

// A seeded stand-in player for soaks and replays. Every second or two it taps a
// train, or drags from a train's front to a point on another track, at a finger's
// pace. It draws from its own generator, so the game's random numbers stay the same
// as in a run without it, and a recording of its input replays the same run.
class PlayBot : public engine::Component {
public:
    void Seed(uint32_t seed) { generator.seed(seed); }
    void Awake() override;
    void Start() override;

    // Uniform in [0, 1).
    float Unit();
    // A spawned train of the level, or null when there is none.
    Train* AnyTrain();
    // A point on a level track other than the one `train` is on; false when there is none.
    bool PointOnAnotherTrack(const Train& train, engine::Vec2& point);

private:
    std::mt19937 generator;
};

}  // namespace game
