#pragma once

#include "engine/scene/Event.h"

namespace game {

class TutorialManager;

// One step of the tutorial: it shows its instruction, wires itself to the train on
// Begin and announces its end once through OnStateFinish.
class TutorialState {
public:
    virtual ~TutorialState() = default;

    TutorialManager* Manager = nullptr;
    engine::Event<> OnStateStart;
    engine::Event<> OnStateFinish;

    virtual void Prepare(TutorialManager& manager) { Manager = &manager; }
    virtual void Begin(TutorialManager& manager);
    virtual void FrameStep() {}
    virtual void PhysicsStep() {}
    // Fades the instruction and announces the end; every step's Finish ends with it.
    virtual void Finish();
};

}  // namespace game
