#pragma once

#include "engine/scene/Template.h"

namespace game {

class DragOnVehicle;
class TapOnVehicle;

// The tutorial's hands: one tapping the train, two showing a drag up or down.
class TutorialTemplates {
public:
    static constexpr float kHandSize = 1.3f;

    static const engine::Template<TapOnVehicle>& TapHand();
    static const engine::Template<DragOnVehicle>& DragUpHand();
    static const engine::Template<DragOnVehicle>& DragDownHand();
};

}  // namespace game
