#pragma once

namespace game {

// The game's sorting layers. The engine only compares the numbers: lower layers are
// drawn first, and within a layer, lower sorting orders.
struct SortingLayers {
    enum : int {
        Ground = 0,
        Tracks = 10,
        Stations = 20,
        Vehicles = 30,
        Effects = 40,
        Overlay = 50,
    };
};

}  // namespace game
