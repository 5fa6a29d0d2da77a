#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class RectTransform;
class ScrollList;
}  // namespace engine

namespace game {

// The level list's cards on the engine's scrolling viewport: the card nearest the
// centre line is the selected one, and once the list has slowed down it is pulled onto
// that line. A card chosen by code (the last played level, a key) is scrolled to and
// stays selected until the list gets there or the player takes hold of it.
class ScrollList : public engine::Component {
public:
    engine::ObjectRef<engine::ScrollList> list;
    engine::ObjectRef<engine::RectTransform> Center;
    std::vector<engine::ObjectRef<engine::RectTransform>> cards;
    // Snapping starts below this glide speed (canvas units per second).
    float snapBelowSpeed = 400;
    // Share of the remaining way the snap covers per second.
    float snapSpeed = 8;
    // Further from the centre line than this (canvas units), the list is moving.
    float restDistance = 4;

    engine::Event<int> OnSelectedIndexChanged;

    int SelectedIndex() const { return selectedIndex; }
    bool IsMoving() const { return isMoving; }
    int OverrideIndex() const { return overrideSelectedIndex; }
    // Scrolls to that card (kept within the list); raises the change at once.
    void SelectItem(int index);
    // The card's vertical distance from the centre line, in canvas units (down > 0).
    float DistanceToCenter(int index) const;

    void Update() override;

private:
    int ClosestCard() const;

    int selectedIndex = 0;
    int overrideSelectedIndex = -1;
    bool isMoving = false;
    bool wasDragging = false;
};

}  // namespace game
