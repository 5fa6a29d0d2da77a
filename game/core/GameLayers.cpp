/*
 * Switches off collisions between vehicles and the track, connector and station layers; other
 * layer pairs are left as they are.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/Physics2D.h"

namespace game {

void GameLayers::ConfigurePhysics() {
    engine::Physics2D::SetLayerCollision(Vehicle, Track, false);
    engine::Physics2D::SetLayerCollision(Vehicle, Connector, false);
    engine::Physics2D::SetLayerCollision(Vehicle, Station, false);
}

}  // namespace game
