#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// For a moment after the level ends, a button that tries the level again at once,
// with the short fade instead of the full transition. It stands on a screen of its
// own above the score screen, switched on only while it is offered; its group fades
// picture and caption together.
class QuickRestartButton : public engine::Component {
public:
    float activeTime = 2;
    float fadeOutDuration = 0.5f;

    engine::ObjectRef<engine::SceneObject> screen;
    engine::ObjectRef<engine::CanvasGroup> group;
    engine::ObjectRef<engine::Button> button;

    void Start() override;

private:
    void Offer();
    void Withdraw();
};

}  // namespace game
