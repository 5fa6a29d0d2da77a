#pragma once

#include "engine/math/Vec2.h"

namespace game {

class NumberHelper {
public:
    // min .. max inclusive, wrapping round: LoopInt(5, 0, 4) = 0, LoopInt(-1, 0, 4) = 4.
    static int LoopInt(int value, int min, int max);
    // The period is max − min + 1 for floats too: LoopFloat(3.5, 0, 2) = 0.5.
    static float LoopFloat(float value, float min, float max);
    static float Map(float value, float max) { return value / max; }
    static float Map(float number, float value, float max) { return value / max * number; }
    static float Map(float number, float value, float min, float max) {
        return (value - min) / (max - min) * number;
    }
    static float CalculateAngle(engine::Vec2 dir, bool inDegree = false);
    // The floating modulo that is never negative.
    static float Wrap(float value, float period);
};

}  // namespace game
