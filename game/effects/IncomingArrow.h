#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/track/Direction.h"

namespace engine {
class Animator;
}

namespace game {

class PathEndPoints;
class Vehicle;

// The arrow at a track's end while vehicles come in toward it: "Start" for the first,
// "End" when the last has gone (or died). Each vehicle counts once.
class IncomingArrow : public engine::Component {
public:
    void Play(Vehicle& sender);
    void Stop(Vehicle& sender);
    // Points the arrow's +x out of the track at that end.
    void SetRotation(PathEndPoints& endPoints, Direction direction);
    size_t Senders() const { return sendersList.size(); }

    void Awake() override;
    void Update() override;

private:
    void Emptied();

    engine::Animator* animator = nullptr;
    std::vector<engine::ObjectRef<Vehicle>> sendersList;
};

}  // namespace game
