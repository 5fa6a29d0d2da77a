#pragma once

#include <string>

namespace game {

// A float as people write it: "2", "0.5", "-1.25"; no trailing zeros.
std::string NumberText(float value);

}  // namespace game
