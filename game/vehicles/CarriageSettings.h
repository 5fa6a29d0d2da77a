/*
 * Plain values for a train's carriages: which template to spawn, how many, and the gap between
 * neighbours.
 */
#pragma once

#include "engine/scene/Template.h"

namespace game {

class TrainCarriage;

struct CarriageSettings {
    const engine::Template<TrainCarriage>* CarriageTemplate = nullptr;
    float DistanceBetweenCarriage = 0.6f;
    int CarriageCount = 0;
};

}  // namespace game
