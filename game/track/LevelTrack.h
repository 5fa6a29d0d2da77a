#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/track/VerticalDirection.h"

namespace game {

// Names a level track as its level file does, and says which side may hold stations.
class LevelTrack : public engine::Component {
public:
    std::string Id;
    std::optional<VerticalDirection> StationSide;
};

}  // namespace game
