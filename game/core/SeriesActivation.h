#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps its children inactive from its creation until its own first frame.
class SeriesActivation : public engine::Component {
public:
    void Awake() override { SetChildrenActive(false); }
    void Start() override { SetChildrenActive(true); }

private:
    void SetChildrenActive(bool active);
};

}  // namespace game
