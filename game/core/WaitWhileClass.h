#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/While.h"

namespace game {

// Steps a condition wait on a scene object once per frame.
class WaitWhileClass : public engine::Component {
public:
    std::optional<While> WaitWhile;

    void Stop();
    void ResetTime();
    bool Done() const;

    void Update() override;
};

}  // namespace game
