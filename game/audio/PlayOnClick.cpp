#include "game/audio/PlayOnClick.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameDebug.h"

namespace game {

void PlayOnClick::AddToEveryButton(engine::SceneObject& root) {
    const engine::AudioClip* click = engine::Audio::Clip(kClickClip);
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (!button->Object().GetComponent<PlayOnClick>())
            button->Object().AddComponent<PlayOnClick>().Clip = click;
}

void PlayOnClick::Start() {
    auto* button = Object().GetComponent<engine::Button>();
    if (!button) {
        GameDebug::ShowCustomError("There is no button found!");
        return;
    }
    button->OnClick.Subscribe(*this, [this] { Play(); });
}

}  // namespace game
