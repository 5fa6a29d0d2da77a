#pragma once

#include "engine/scene/Component.h"

namespace game {

// Beside a canvas: mirrors it while the language reads right to left.
class LocalizedCanvas : public engine::Component {
public:
    void Start() override;

private:
    void Follow();
};

}  // namespace game
