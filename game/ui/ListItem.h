#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class ItemFader;
class ItemScaler;
class ScrollList;

// One card of the level list: the tutorial or a level (Index 0 is level 1). It grows
// and brightens as it nears the list's centre line.
class ListItem : public engine::Component {
public:
    float DistanceThreshold = 600;  // canvas units from the line at which it is smallest
    std::vector<engine::ObjectRef<ItemScaler>> scalers;
    std::vector<engine::ObjectRef<ItemFader>> faders;
    engine::ObjectRef<ScrollList> List;
    int ListIndex = 0;  // its place in the list: 0 the tutorial, n level n
    int Index = 0;
    bool IsTutorial = false;

    // 1 on the centre line, 0 at DistanceThreshold and beyond.
    float Nearness() const;

    void Update() override;
};

}  // namespace game
