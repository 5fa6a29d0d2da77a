#include "game/audio/PlayOnScroll.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollList.h"

namespace game {

void PlayOnScroll::Start() {
    auto* list = Object().GetComponent<engine::ScrollList>();
    if (!list) return;
    // Starting from the current position keeps an initial offset from counting as movement.
    lastTick = list->Scroll();
    list->OnScrolled.Subscribe(*this, [this](float scroll) {
        // Distance counts both ways; a jump of 500 with Step 160 ticks once.
        if (std::abs(scroll - lastTick) < Step) return;
        lastTick = scroll;
        Play();
    });
}

}  // namespace game
