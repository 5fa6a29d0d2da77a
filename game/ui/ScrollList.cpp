/*
 * Selects the card nearest the centre line each frame and, once the list is slow and not held,
 * eases that card onto the line. A card given to SelectItem overrides the nearest one until it
 * arrives or a drag begins. Scrolling here means adding DistanceToCenter to the current scroll.
 */
#include "game/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"

namespace game {

float ScrollList::DistanceToCenter(int index) const {
    if (index < 0 || index >= static_cast<int>(cards.size())) return 0;
    const engine::RectTransform* card = cards[static_cast<size_t>(index)].Get();
    const engine::RectTransform* center = Center.Get();
    // What cannot be measured counts as 0, which adds nothing to the scroll.
    if (!card || !center) return 0;
    const engine::UiRect& a = card->PixelRect();
    const engine::UiRect& b = center->PixelRect();
    float scale = center->PixelScale().y;
    if (scale <= 0) return 0;
    // Midpoints 700 and 500 pixels at scale 2 give 100 canvas units.
    return ((a.y + a.h / 2) - (b.y + b.h / 2)) / scale;
}

int ScrollList::ClosestCard() const {
    int closest = 0;
    float best = 1e9f;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        float d = std::fabs(DistanceToCenter(i));
        // On a tie the lower index wins.
        if (d < best) {
            best = d;
            closest = i;
        }
    }
    return closest;
}

// A remembered card beyond the list (fewer levels than when it was saved) is clamped.
void ScrollList::SelectItem(int index) {
    if (cards.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(cards.size()) - 1);
    overrideSelectedIndex = index;
    selectedIndex = index;
    // The distance is read from pixel rectangles, so the refresh comes before measuring.
    engine::UiSystem::Refresh();
    if (engine::ScrollList* viewport = list.Get())
        viewport->SetScroll(viewport->Scroll() + DistanceToCenter(index));
    OnSelectedIndexChanged.Raise(index);
}

void ScrollList::Update() {
    engine::ScrollList* viewport = list.Get();
    if (!viewport || cards.empty()) return;
    bool dragging = viewport->Dragging();
    // The player's hold wins over a card chosen by code.
    if (dragging && !wasDragging) overrideSelectedIndex = -1;
    wasDragging = dragging;

    int closest = ClosestCard();
    if (overrideSelectedIndex >= 0) {
        float d = DistanceToCenter(overrideSelectedIndex);
        viewport->SetScroll(viewport->Scroll() + d);
        // The distance was measured before this frame's scroll, so the override ends only once a
        // frame begins with the card in place.
        if (closest == overrideSelectedIndex && std::fabs(d) <= restDistance)
            overrideSelectedIndex = -1;
    } else if (closest != selectedIndex) {
        selectedIndex = closest;
        OnSelectedIndexChanged.Raise(selectedIndex);
    }
    float d = DistanceToCenter(selectedIndex);
    bool gliding = std::fabs(viewport->Velocity()) >= snapBelowSpeed;
    if (!dragging && overrideSelectedIndex < 0 && !gliding) {
        viewport->Stop();
        // A frame of 0.016 seconds covers about 13% of the way. The cap keeps a long frame, where
        // 0.2 seconds would give 1.6, from overshooting.
        float share = std::min(1.0f, snapSpeed * engine::Time::UnscaledDeltaTime());
        viewport->SetScroll(viewport->Scroll() + d * share);
    }
    isMoving = dragging || gliding || std::fabs(d) > restDistance;
}

}  // namespace game
