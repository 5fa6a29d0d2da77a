#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Shows a part's wrecked picture once its vehicle has crashed.
class CrashSpriteChanger : public engine::Component {
public:
    std::string damagedSprite;

    void Start() override;
};

}  // namespace game
