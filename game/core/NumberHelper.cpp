/*
 * Wraps numbers into a repeating range and turns directions into angles; both Loop functions shift
 * by min, reduce through Wrap and shift back.
 */
#include "game/core/NumberHelper.h"

#include <cmath>

#include "game/core/RotationHelper.h"

namespace game {

float NumberHelper::Wrap(float value, float period) {
    // fmod keeps the sign of value: -1 over 5 gives -1, and adding the period makes it 4.
    float r = std::fmod(value, period);
    return r < 0 ? r + period : r;
}

int NumberHelper::LoopInt(int value, int min, int max) {
    return min + static_cast<int>(
                     Wrap(static_cast<float>(value - min), static_cast<float>(max - min + 1)));
}

float NumberHelper::LoopFloat(float value, float min, float max) {
    return Wrap(value - min, max - min + 1) + min;
}

float NumberHelper::CalculateAngle(engine::Vec2 dir, bool inDegree) {
    float angle = std::atan2(dir.y, dir.x);
    return inDegree ? angle * RotationHelper::kRadToDeg : angle;
}

}  // namespace game
