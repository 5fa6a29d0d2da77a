#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

class Train;

// Tells when a train's carriages fill: every carriage but the last, and the whole
// train, which also flashes every gauge. The sounds listen to its two events.
class TrainCarriagesFullEffect : public engine::Component {
public:
    engine::Event<> OnCarriageFullSound;
    engine::Event<> OnTrainFullSound;

    void Start() override;

private:
    void SubscribeTo(Train& train);
    bool subscribed = false;
};

}  // namespace game
