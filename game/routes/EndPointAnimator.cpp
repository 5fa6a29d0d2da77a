/*
 * Keeps lists of vehicles free of duplicates and asks whether any listed vehicle still lives.
 */
#include "game/routes/EndPointAnimator.h"

#include <algorithm>

#include "game/vehicles/Vehicle.h"

namespace game {

void EndPointAnimator::Add(Vehicles& list, Vehicle& vehicle) {
    engine::ObjectRef<Vehicle> ref(&vehicle);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void EndPointAnimator::Remove(Vehicles& list, Vehicle& vehicle) {
    std::erase(list, engine::ObjectRef<Vehicle>(&vehicle));
}

bool EndPointAnimator::Any(const Vehicles& list) {
    // A vehicle destroyed without a stop call stays listed, but no longer counts.
    return std::any_of(list.begin(), list.end(), [](const auto& v) { return v.IsAlive(); });
}

}  // namespace game
