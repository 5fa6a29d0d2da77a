#pragma once

#include "engine/scene/Template.h"
#include "game/passengers/ColorType.h"

namespace game {

class Train;
class TrainCarriage;

// The train of each colour: a root with the train and its path queue, an engine part
// that drives, and carriages made from the carriage template of the same colour.
// Every part has a dynamic body and a trigger collider on the vehicle layer, tagged
// "Vehicle".
class TrainTemplates {
public:
    static constexpr float kEngineLength = 0.8f;
    static constexpr float kCarriageLength = 0.62f;
    static constexpr float kWidth = 0.48f;
    static constexpr float kCarriageSpacing = 0.72f;

    static const engine::Template<Train>& TrainOf(ColorType color);
    static const engine::Template<TrainCarriage>& CarriageOf(ColorType color);
};

}  // namespace game
