#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

class TimedModeProgressManager;

// The passengers toward the goal as a bar that eases toward the share reached, and a
// flash over it on every passenger.
class LevelProgressUI : public engine::Component {
public:
    engine::ObjectRef<engine::Image> progressBar;
    engine::ObjectRef<engine::Image> flashImage;
    float smoothness = 0.5f;
    float flashFadeDuration = 0.3f;

    void Start() override;
    void Update() override;
    void Flash();

private:
    engine::ObjectRef<TimedModeProgressManager> progressManager;
    engine::Tween flashTweener;
};

}  // namespace game
