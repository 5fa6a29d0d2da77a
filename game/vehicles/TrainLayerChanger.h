#pragma once

#include "game/vehicles/VehicleLayerChanger.h"

namespace game {

// On a train's root: remembers what was set and hands it to every part, including
// parts made later.
class TrainLayerChanger : public VehicleLayerChanger {
public:
    void SetRenderingProperties(int sortingID, int sortingOrder, bool activeShadow) override;
    void SetCollisionProperties(int collisionLayer) override;
    void CopyPropertiesChild(VehicleLayerChanger& child) const;

private:
    int sortingID = 0;
    int sortingOrder = 0;
    bool activeShadow = true;
    int collisionLayer = 0;
    bool OverrideRendering = false;
    bool OverrideCollision = false;
};

}  // namespace game
