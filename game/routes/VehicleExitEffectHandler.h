#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/routes/VehicleHoverEffectHandler.h"
#include "game/routes/VehicleIncomingArrowHandler.h"

namespace game {

// Drives a vehicle's end-point effects every physics step: the hover over the snapped
// track's end, then the incoming arrow.
class VehicleExitEffectHandler : public engine::Component {
public:
    void Start() override;
    void FixedUpdate() override;

private:
    std::optional<VehicleHoverEffectHandler> hover;
    std::optional<VehicleIncomingArrowHandler> incomingArrow;
};

}  // namespace game
