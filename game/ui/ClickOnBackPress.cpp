/*
 * Turns a back press into a click on the best ready button. Enabled instances register in a shared
 * list, and the first to update in the frame of a press claims it and judges all candidates. The
 * list holds raw pointers, so an instance must leave it on being disabled.
 */
#include "game/ui/ClickOnBackPress.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/SceneChange.h"
#include "game/ui/NavInput.h"
#include "game/ui/TrainPicker.h"

namespace game {
namespace {

// A handful of screens are up at once; the list never grows in play.
constexpr size_t kCapacity = 16;

}  // namespace

void ClickOnBackPress::OnEnable() {
    if (!button) button = Object().GetComponent<engine::Button>();
    // Taken anew on each enabling, so a screen switched off and on again counts as the newest.
    order = ++nextOrder;
    live.reserve(kCapacity);
    live.push_back(this);
}

void ClickOnBackPress::OnDisable() {
    std::erase(live, this);
}

bool ClickOnBackPress::Ready() const {
    const engine::Button* b = button.Get();
    // The alpha test leaves out a button that is usable and laid out but faded to nothing.
    return b && b->IsInteractable() && b->Rect() && b->Rect()->LaidOut() && b->Rect()->Alpha() > 0;
}

int ClickOnBackPress::Rank() const {
    const engine::Canvas* canvas = Object().GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->SortOrder : 0;
}

void ClickOnBackPress::Update() {
    if (!NavInput::WentDown(NavInput::Action::Back) || TrainPicker::TakesBack()) return;
    int64_t frame = engine::Time::FrameCount();
    if (handledFrame == frame) return;
    // Marked before the scene test, so a press during a scene change is used up as well.
    handledFrame = frame;
    if (SceneChange::Pending()) return;
    ClickOnBackPress* top = nullptr;
    for (ClickOnBackPress* candidate : live) {
        if (!candidate->Ready()) continue;
        // Rank decides first and order only breaks ties: ranks 0, 5, 5 with orders 3, 1, 2 give
        // the third.
        if (!top || candidate->Rank() > top->Rank() ||
            (candidate->Rank() == top->Rank() && candidate->order > top->order))
            top = candidate;
    }
    if (top) top->button->OnClick.Raise();
}

}  // namespace game
