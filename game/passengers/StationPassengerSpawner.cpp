/*
 * Gives both lists one slot per passenger, dropping all old positions and passenger references.
 */
#include "game/passengers/StationPassengerSpawner.h"

#include "game/passengers/Passenger.h"

namespace game {

void StationPassengerSpawner::Resize(int count) {
    LocalSpawnPositions.assign(static_cast<size_t>(count), {});
    PassengersList.assign(static_cast<size_t>(count), {});
}

}  // namespace game
