#include "game/ui/PopupScreenBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/GestureHandler.h"

namespace game {

void PopupScreenBase::Show() {
    SetShown(true);
}

void PopupScreenBase::Hide() {
    SetShown(false);
    OnHide.Raise(this);
}

// The groups behind get back what they had, not simply "interactable": a screen the
// camera had left stays off.
void PopupScreenBase::SetShown(bool value) {
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(value);
    if (engine::CanvasGroup* g = group.Get()) {
        g->Alpha = value ? 1 : 0;
        g->Interactable = value;
        g->BlocksTouches = value;
    }
    if (value == shown) return;
    shown = value;
    openCount += value ? 1 : -1;
    GestureHandler::SetActive(openCount == 0);
    if (value) groupsWereInteractable.assign(deactivateGroups.size(), true);
    for (size_t i = 0; i < deactivateGroups.size(); ++i) {
        engine::CanvasGroup* behind = deactivateGroups[i].Get();
        if (!behind) continue;
        if (value) {
            groupsWereInteractable[i] = behind->Interactable;
            behind->Interactable = false;
        } else {
            behind->Interactable = groupsWereInteractable[i];
        }
    }
}

// A scene that goes with a pop-up open must not leave the next one's swipes off.
void PopupScreenBase::OnDestroy() {
    if (!shown) return;
    shown = false;
    --openCount;
    GestureHandler::SetActive(openCount == 0);
}

}  // namespace game
