#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Vehicle;

// On a level track: which vehicles hover over its end and which are shown the
// incoming arrow. It keeps the state; its pictures come with the end-point effects.
class EndPointAnimator : public engine::Component {
public:
    void PlayHover(Vehicle& vehicle) { Add(hovering, vehicle); }
    void StopHover(Vehicle& vehicle) { Remove(hovering, vehicle); }
    void PlayIncomingArrow(Vehicle& vehicle) { Add(arrows, vehicle); }
    void StopIncomingArrow(Vehicle& vehicle) { Remove(arrows, vehicle); }
    bool Hovered() const { return Any(hovering); }
    bool ShowsArrow() const { return Any(arrows); }

private:
    using Vehicles = std::vector<engine::ObjectRef<Vehicle>>;
    static void Add(Vehicles& list, Vehicle& vehicle);
    static void Remove(Vehicles& list, Vehicle& vehicle);
    static bool Any(const Vehicles& list);

    Vehicles hovering;
    Vehicles arrows;
};

}  // namespace game
