#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The interface's sounds on a built screen: every button under `root` clicks and
// every scroll list ticks. The one call a screen's builder makes, after building.
class UiSounds {
public:
    static void Attach(engine::SceneObject& root);
};

}  // namespace game
