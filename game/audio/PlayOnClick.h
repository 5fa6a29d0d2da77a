#pragma once

#include "game/audio/PlaySoundBase.h"

namespace engine {
class SceneObject;
}

namespace game {

// Plays when the button on its object is clicked.
class PlayOnClick : public PlaySoundBase {
public:
    static constexpr const char* kClickClip = "button_click";

    // Every button under `root` clicks: the one call a screen's builder makes.
    static void AddToEveryButton(engine::SceneObject& root);

    void Start() override;
};

}  // namespace game
