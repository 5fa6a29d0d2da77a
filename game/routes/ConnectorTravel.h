#pragma once

#include "game/track/Direction.h"

namespace game {

class PathConnector;

// The way the connector's vehicle travels, Forward when it has none.
Direction TravelOf(const PathConnector& connector);

}  // namespace game
