#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Image;
}

namespace game {

class TimedModeLevelTimer;

// The timer dial: a radial fill of the time left, on a filled image of its own object.
class LevelTimerUI : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::ObjectRef<engine::Image> timer;
    engine::ObjectRef<TimedModeLevelTimer> levelTimer;
};

}  // namespace game
