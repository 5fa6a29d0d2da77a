#pragma once

#include "engine/scene/Component.h"
#include "game/passengers/ColorType.h"

namespace game {

// The colour of a train, station or passenger, on the root of its object tree.
class GameColorType : public engine::Component {
public:
    ColorType colorType = ColorType::None;
};

}  // namespace game
