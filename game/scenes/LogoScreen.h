#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace game {

// The logo scene on the desktop: the logo appears after a moment, then the main menu.
class LogoScreen : public engine::Component {
public:
    static constexpr float kInitialWaitDuration = 0.5f;
    static constexpr float kMenuAfter = 4;

    void Use(engine::Canvas& screen);
    void Start() override;

private:
    engine::ObjectRef<engine::SceneObject> logoAnimation;
};

}  // namespace game
