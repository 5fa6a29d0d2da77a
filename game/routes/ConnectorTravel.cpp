/*
 * Asks the connector's vehicle on each call, so a change of vehicle or direction shows at once.
 */
#include "game/routes/ConnectorTravel.h"

#include "game/routes/PathConnector.h"
#include "game/vehicles/Vehicle.h"

namespace game {

Direction TravelOf(const PathConnector& connector) {
    Vehicle* vehicle = connector.TargetVehicle();
    return vehicle ? vehicle->MovementDirection() : Direction::Forward;
}

}  // namespace game
