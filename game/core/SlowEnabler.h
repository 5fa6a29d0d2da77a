#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Singleton.h"

namespace game {

struct EnableItemList {
    std::string name;
    std::vector<engine::ObjectRef<engine::SceneObject>> array;
};

// Spreads the activation of heavy scene parts over frames: one list per frame, then
// the final group once AllowAutoComplete permits.
class SlowEnabler : public Singleton<SlowEnabler> {
public:
    std::vector<EnableItemList> enableList;
    EnableItemList enableOnComplete;
    static inline bool AllowAutoComplete = true;
    engine::Event<> OnAllLoaded;

    float Progress() const { return progress; }

    void Awake() override;

private:
    float progress = 0;
};

}  // namespace game
