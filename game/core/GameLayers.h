#pragma once

namespace game {

// Physics layers of the game's objects.
struct GameLayers {
    enum : int {
        Default = 0,
        Vehicle = 8,
        Track = 9,
        // Drawn connector tracks: vehicles drive them, but drags never snap onto them.
        Connector = 10,
        Station = 11,
        Passenger = 12,
    };

    static constexpr unsigned Mask(int layer) { return 1u << layer; }

    // Which layers meet. Vehicles pass over tracks without contacts: tracks are found
    // by queries, and a train touching every edge it drives over would only cost time.
    static void ConfigurePhysics();
};

}  // namespace game
