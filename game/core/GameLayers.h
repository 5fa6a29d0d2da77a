#pragma once

namespace game {

// Physics layers of the game's objects.
struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Vehicle = 8;
    static constexpr int Track = 9;
    // Drawn connector tracks: vehicles drive them, but drags never snap onto them.
    static constexpr int Connector = 10;
    static constexpr int Station = 11;
    static constexpr int Passenger = 12;

    static constexpr unsigned Mask(int layer) { return 1u << layer; }

    // Which layers meet. Vehicles pass over tracks without contacts: tracks are found
    // by queries, and a train touching every edge it drives over would only cost time.
    static void ConfigurePhysics();
};

}  // namespace game
