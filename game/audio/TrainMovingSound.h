#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class AudioClip;
}

namespace game {

class Vehicle;

// The running noise: one loop for all trains, playing while any of them moves. Each
// train counts itself in once while it moves and out when it stops, pauses, ends
// with the level or is destroyed, so the count never goes below zero.
class TrainMovingSound : public engine::Component {
public:
    const engine::AudioClip* MoveSfx = nullptr;
    float Volume = 1;
    bool Active = true;

    static int Id() { return id; }
    static int CurrentlyMoving() { return currentlyMoving; }
    // A scene load starts the count again.
    static void ResetShared();

    void Start() override;
    void OnDestroy() override { CountOut(); }

private:
    void CountIn();
    void CountOut();
    bool Moving() const;

    engine::ObjectRef<Vehicle> vehicle;
    bool countedIn = false;
    int countedInScene = 0;  // a count of a scene left behind is not this one's
    static inline int scene = 0;
    static inline int id = -1;
    static inline int currentlyMoving = 0;
};

}  // namespace game
