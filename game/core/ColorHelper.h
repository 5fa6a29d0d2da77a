/*
 * Colour helper that works on a copy, leaving the caller's colour unchanged.
 */
#pragma once

#include "engine/math/Rgba.h"

namespace game {

class ColorHelper {
public:
    static engine::Rgba SetAlpha(engine::Rgba c, float a) {
        c.a = a;
        return c;
    }
};

}  // namespace game
