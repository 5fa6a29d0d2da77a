/*
 * Adds a click component to buttons and a tick component to scroll lists below a root object. An
 * element that already has the component is passed over and keeps its own clip, so a second call
 * on the same screen only reaches elements added since. Each clip is looked up once and shared.
 */
#include "game/audio/UiSounds.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "game/audio/PlayOnClick.h"
#include "game/audio/PlayOnScroll.h"

namespace game {

void UiSounds::Attach(engine::SceneObject& root) {
    const engine::AudioClip* click = engine::Audio::Clip("button_click");
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (!button->Object().GetComponent<PlayOnClick>())
            button->Object().AddComponent<PlayOnClick>().Clip = click;
    const engine::AudioClip* tick = engine::Audio::Clip("list_scroll");
    for (engine::ScrollList* list : root.GetComponentsInChildren<engine::ScrollList>())
        if (!list->Object().GetComponent<PlayOnScroll>())
            list->Object().AddComponent<PlayOnScroll>().Clip = tick;
}

}  // namespace game
