#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/LevelResult.h"

namespace game {

// The result's badge, played on the animator of its own object.
class ScoreScreenBadge : public engine::Component {
public:
    std::string Success = "Success";
    std::string Timeout = "Timeout";
    std::string Crashed = "Crashed";

    void PlayAnimation(LevelResult result);
};

}  // namespace game
