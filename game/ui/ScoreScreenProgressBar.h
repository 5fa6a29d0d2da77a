#pragma once

#include <string>

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/ScoreScreenResult.h"

namespace engine {
class Image;
}

namespace game {

// The share of the passenger goal reached; hidden after a crash.
class ScoreScreenProgressBar : public engine::Component {
public:
    engine::ObjectRef<engine::Image> fill, border;
    std::string successBorderSprite, timeoutBorderSprite;
    engine::Rgba timeoutColor{0, 0, 0, 1};

    void Show(const ScoreScreenResult& shown);
};

}  // namespace game
