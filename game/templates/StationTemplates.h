#pragma once

#include "engine/scene/Template.h"

namespace game {

class Passenger;
class Station;

// A station (its row is laid out when it is placed), a waiting passenger (pooled) and
// the debris a crash throws out.
class StationTemplates {
public:
    static constexpr float kPassengerSize = 0.42f;

    static const engine::Template<Station>& StationOf();
    static const engine::Template<Passenger>& PassengerOf();
    static const engine::Template<engine::SceneObject>& Debris();
};

}  // namespace game
