#pragma once

namespace engine {

// Drawing order from back to front; within a layer, lower sorting orders first.
struct SortingLayers {
    static constexpr int Ground = 0;
    static constexpr int Tracks = 10;
    static constexpr int Stations = 20;
    static constexpr int Vehicles = 30;
    static constexpr int Effects = 40;
    static constexpr int Overlay = 50;
};

}  // namespace engine
