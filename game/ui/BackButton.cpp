/*
 * Turns an Escape press into a click on one button. Enabled instances keep themselves in a shared
 * list, and the first to update in the frame of the press claims it for all. That instance then
 * searches the whole list, so the button clicked need not be its own.
 */
#include "game/ui/BackButton.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/SceneChange.h"

namespace game {
namespace {

// A handful of screens are up at once; the list never grows in play.
constexpr size_t kCapacity = 16;

// Climbs to the outermost rect and looks for a canvas only there; a null rect gives null.
const engine::Canvas* CanvasOf(engine::RectTransform* rect) {
    while (rect && rect->ParentRect()) rect = rect->ParentRect();
    return rect ? rect->Object().GetComponent<engine::Canvas>() : nullptr;
}

}  // namespace

void BackButton::OnEnable() {
    shown.reserve(kCapacity);
    shown.emplace_back(this);
}

void BackButton::OnDisable() {
    std::erase(shown, engine::ObjectRef<BackButton>(this));
}

void BackButton::Update() {
    static const int32_t kEscape = engine::Input::KeyCode("Escape");
    if (!engine::Input::KeyWentDown(kEscape) || handledFrame == engine::Time::FrameCount()) return;
    // Marked before the click, so another instance updating later in this frame does not click a
    // second button.
    handledFrame = engine::Time::FrameCount();
    if (!SceneChange::Pending()) ClickTopMost();
}

void BackButton::ClickTopMost() {
    engine::Button* top = nullptr;
    int topOrder = 0;
    for (const auto& back : shown) {
        if (!back) continue;
        auto* button = back->Object().GetComponent<engine::Button>();
        auto* rect = back->Object().GetComponent<engine::RectTransform>();
        if (!button || !rect || !button->IsInteractable() || !rect->LaidOut()) continue;
        const engine::Canvas* canvas = CanvasOf(rect);
        int order = canvas ? canvas->SortOrder : 0;
        // Equal orders let the later entry win: of 0, 5 and 5 the third is taken, the one enabled
        // last.
        if (!top || order >= topOrder) {
            top = button;
            topOrder = order;
        }
    }
    // Raised after the loop, since a handler that enables or disables a back button changes the
    // list.
    if (top) top->OnClick.Raise();
}

void BackButton::Reset() {
    shown.clear();
    handledFrame = -1;
}

}  // namespace game
