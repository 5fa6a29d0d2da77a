#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class ExtraSpawner;
class Vehicle;

// The menu's trains are scenery: every carriage counts as full from the start, so they
// never take passengers.
class ModifyMainMenuTrains : public engine::Component {
public:
    engine::ObjectRef<ExtraSpawner> spawner;

    void Awake() override;

private:
    static void Fill(Vehicle& vehicle);
};

}  // namespace game
