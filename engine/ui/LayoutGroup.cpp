/*
 * Places child elements in a line by overwriting their anchors, pivots and offsets. ContentLength
 * measures the children and Arrange uses that to find the free space, then walks the same children
 * with a running cursor. Sizes along the line are read but not written, so arranging again with
 * the same input gives the same result.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Measuring and placing share this walk, so both skip inactive children and those without a
// RectTransform, and spacing is counted for the same set.
template <class Visit>
void ForEachChild(const SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) visit(*rect);
    }
}

float& Lengthwise(Vec2& v, bool vertical) {
    return vertical ? v.y : v.x;
}
float& Across(Vec2& v, bool vertical) {
    return vertical ? v.x : v.y;
}

}  // namespace

float LayoutGroup::ContentLength() const {
    bool vertical = Along == Direction::Vertical;
    float length = 2 * Padding;
    int count = 0;
    ForEachChild(Object(), [&](RectTransform& child) {
        length += vertical ? child.Size.y : child.Size.x;
        ++count;
    });
    // Gaps lie between children only: three of 100 with Spacing 10 and Padding 20 make 40 + 300 +
    // 20 = 360.
    return length + (count > 1 ? Spacing * static_cast<float>(count - 1) : 0);
}

void LayoutGroup::Arrange(Vec2 size) const {
    bool vertical = Along == Direction::Vertical;
    float free = (vertical ? size.y : size.x) - ContentLength();
    // Those 360 units in an element of 500 leave 140 free, so the cursor starts at 20, 90 or 160.
    // From 160 the last child ends at 480, one padding short of the edge.
    float cursor = Padding + (Alignment == Align::Start    ? 0
                              : Alignment == Align::Center ? free / 2
                                                           : free);
    ForEachChild(Object(), [&](RectTransform& child) {
        // With both anchors and the pivot at 0, Offset is the distance from the element's start to
        // the child's near edge.
        Lengthwise(child.AnchorMin, vertical) = Lengthwise(child.AnchorMax, vertical) = 0;
        Lengthwise(child.Pivot, vertical) = 0;
        Lengthwise(child.Offset, vertical) = cursor;
        if (StretchAcross) {
            Across(child.AnchorMin, vertical) = 0;
            Across(child.AnchorMax, vertical) = 1;
            // Size adds to the anchors' full span, so a negative one leaves the padding free on
            // both sides. The child's own size across is lost.
            Across(child.Size, vertical) = -2 * Padding;
        } else {
            Across(child.AnchorMin, vertical) = Across(child.AnchorMax, vertical) = 0.5f;
        }
        Across(child.Pivot, vertical) = 0.5f;
        Across(child.Offset, vertical) = 0;
        cursor += Lengthwise(child.Size, vertical) + Spacing;
    });
}

}  // namespace engine
