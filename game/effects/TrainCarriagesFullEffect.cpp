/*
 * Turns a train's carriage events into two sound events and a flash on its gauges. Start
 * subscribes at once if the train has started, otherwise when a carriage is added.
 */
#include "game/effects/TrainCarriagesFullEffect.h"

#include "engine/scene/SceneObject.h"
#include "game/effects/CarriageFill.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {

// The train makes its carriages on its own first frame, which may come after this one.
void TrainCarriagesFullEffect::Start() {
    auto* train = Object().GetComponent<Train>();
    if (!train) return;
    if (train->Started())
        SubscribeTo(*train);
    else
        train->OnCarriageAdded.Subscribe(*this, [this, train] { SubscribeTo(*train); });
}

void TrainCarriagesFullEffect::SubscribeTo(Train& train) {
    TrainCarriageManager* manager = train.CarriageManager();
    // OnCarriageAdded can bring more than one call; the flag stops handlers being added twice. It
    // is set after the manager check, so a call without a manager can be followed by one that
    // works.
    if (subscribed || !manager) return;
    subscribed = true;
    for (int i = 0; i < manager->CarriageCount(); ++i) {
        TrainCarriage* carriage = manager->GetCarriage(i);
        if (!carriage->IsLast)
            carriage->OnCarriageFull.Subscribe(
                *this, [this](TrainCarriage*) { OnCarriageFullSound.Raise(); });
    }
    // If the train is gone by then, the sound is still raised and the flash left out.
    engine::ObjectRef<Train> owner(&train);
    manager->OnAllCarriagesFull.Subscribe(*this, [this, owner] {
        OnTrainFullSound.Raise();
        if (!owner) return;
        for (CarriageFill* fill : owner->Object().GetComponentsInChildren<CarriageFill>())
            fill->CarriageFullFlash();
    });
}

}  // namespace game
