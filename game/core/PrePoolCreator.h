#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

struct PoolObject {
    std::string name;
    const engine::TemplateBase* template_ = nullptr;
    int count = 0;
};

// Fills pools when a scene starts so that the first spawns in play allocate nothing.
// Only pooled templates belong in the list: others are made and destroyed to no end.
class PrePoolCreator : public engine::Component {
public:
    std::vector<PoolObject> poolObjects;

    void Awake() override;
};

}  // namespace game
