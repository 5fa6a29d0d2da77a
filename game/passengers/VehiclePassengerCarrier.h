#pragma once

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/GameLayers.h"

namespace game {

class GameColorType;
class Passenger;
class SlowUpdate;

// On each carriage: while switched on it looks for passengers of its colour around it
// ten times a second and calls them aboard, and reports when it is full.
class VehiclePassengerCarrier : public engine::Component {
public:
    unsigned PassengerMask = GameLayers::Mask(GameLayers::Passenger);
    float SearchRadius = 2;
    float DelayedUpdatedWait = 0.1f;

    int MaxPassenger() const { return maxPassenger; }
    // Lowers the count to the new capacity, then checks for full (0 is full at once).
    void SetMaxPassenger(int value);
    int PassengerOnBoard() const { return passengerOnBoard; }
    GameColorType* GetColorType() const { return colorType; }
    void CopyProperties(const VehiclePassengerCarrier& copyFrom);

    virtual void Init(GameColorType* color);
    virtual void Deactivate();
    virtual void DelayedUpdate();
    // Called by a passenger when it arrives.
    virtual void PassengerBoardedOnVehicle(Passenger* passenger);

    engine::Event<Passenger*> OnPassengerBoarded;
    engine::Event<> OnCarrierFull;

protected:
    void SearchForPassengers();
    void CheckIfMaxPassengerBoarded();

    int maxPassenger = 20;
    int passengerOnBoard = 0;
    GameColorType* colorType = nullptr;
    SlowUpdate* update = nullptr;
    std::array<engine::Collider2D*, engine::Physics2D::kMaxQueryHits> found{};
};

}  // namespace game
