#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class VehicleInputHandler;
class VehiclePathConnectorHandler;

// A light rim around a vehicle part: it flashes for a tap and stays while a route
// is dragged from the vehicle.
class Outline : public engine::Component {
public:
    static constexpr float kTapFlashSeconds = 0.25f;

    bool Shown() const;

    void Start() override;

private:
    void Show(bool shown);

    engine::ObjectRef<engine::SpriteRenderer> outline;
    int tapFlashes = 0;  // a later tap's hide must not cut an earlier one short
};

}  // namespace game
