#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class DrawList;
}

namespace game {

class Vehicle;

// A level played without a mouse. Tab or the shoulder buttons pick the next or the last
// train; Space or A taps the picked one (stop or start). The arrows or the stick aim a
// route from its front at the nearest track end that way, pressing the same way again
// taking the next one; Enter or A confirms, Esc or B drops it. The aim stands in for the
// finger of a drag (the same connector, searched and checked the same way), so the keys
// can make no route a drag could not. Space pauses while no train is picked; P and Start
// always do.
class TrainPicker : public engine::Component {
public:
    // Degrees either side of the pressed way an end may lie.
    static constexpr float kAimCone = 75;
    // World units from a track's end into the track: the point aimed at.
    static constexpr float kAimInset = 1.5f;
    static constexpr float kTrainRing = 42;  // window pixels across the highlight
    static constexpr float kEndRing = 34;

    // A level runs and takes the player's input: the keys are the trains', not the focus's.
    static bool OwnsKeys();
    static bool HasPick();
    // Esc or B went to the aim this frame (the back buttons leave it alone).
    static bool TakesBack();
    static void DrawHighlights(engine::DrawList& list);
    static void Reset() { live = nullptr; }

    Vehicle* Picked() const;
    bool Aiming() const { return aiming; }
    engine::Vec2 AimPoint() const { return aimPoint; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Cycle(int by);
    void Aim(engine::Vec2 screenDirection);
    void Confirm();
    void Cancel();
    void FindEnds();

    static inline TrainPicker* live = nullptr;
    engine::ObjectRef<Vehicle> picked;
    std::vector<engine::Vec2> ends;  // world points just inside every track's ends
    std::vector<size_t> order;
    bool endsFound = false;
    bool aiming = false;
    engine::Vec2 aimPoint;
    engine::Vec2 aimDirection;
    size_t aimRank = 0;
    int64_t backFrame = -1;
};

}  // namespace game
