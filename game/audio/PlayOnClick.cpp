/*
 * Finds the button on its own object at start and sends its clicks to the inherited Play; without
 * one it reports an error.
 */
#include "game/audio/PlayOnClick.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameDebug.h"

namespace game {

void PlayOnClick::Start() {
    auto* button = Object().GetComponent<engine::Button>();
    if (!button) {
        GameDebug::ShowCustomError("There is no button found!");
        return;
    }
    button->OnClick.Subscribe(*this, [this] { Play(); });
}

}  // namespace game
