#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Vehicle;

// On a level track: which vehicles hover over its end and which are shown the
// incoming arrow. It keeps the state; the pictures at its ends listen to its events.
class EndPointAnimator : public engine::Component {
public:
    void PlayHover(Vehicle& vehicle) {
        Add(hovering, vehicle);
        OnHover.Raise(&vehicle, true);
    }
    void StopHover(Vehicle& vehicle) {
        Remove(hovering, vehicle);
        OnHover.Raise(&vehicle, false);
    }
    void PlayIncomingArrow(Vehicle& vehicle) {
        Add(arrows, vehicle);
        OnIncomingArrow.Raise(&vehicle, true);
    }
    void StopIncomingArrow(Vehicle& vehicle) {
        Remove(arrows, vehicle);
        OnIncomingArrow.Raise(&vehicle, false);
    }
    bool Hovered() const { return Any(hovering); }
    bool ShowsArrow() const { return Any(arrows); }

    // Each play (true) and stop (false), for the pictures at the track's ends.
    engine::Event<Vehicle*, bool> OnHover;
    engine::Event<Vehicle*, bool> OnIncomingArrow;

private:
    using Vehicles = std::vector<engine::ObjectRef<Vehicle>>;
    static void Add(Vehicles& list, Vehicle& vehicle);
    static void Remove(Vehicles& list, Vehicle& vehicle);
    static bool Any(const Vehicles& list);

    Vehicles hovering;
    Vehicles arrows;
};

}  // namespace game
