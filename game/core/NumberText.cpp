/*
 * Formats a float as text with %g, at most six significant digits.
 */
#include "game/core/NumberText.h"

#include <cstdio>

namespace game {

std::string NumberText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace game
