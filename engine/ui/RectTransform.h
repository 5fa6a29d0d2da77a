#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class ScrollList;
class UiBehaviour;

// A rectangle in window pixels, from its top-left corner.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const UiRect&) const = default;
};

// The place of an interface element inside its parent's rectangle, in canvas units
// with y pointing down. Anchors are shares of the parent's rectangle (0,0 its
// top-left, 1,1 its bottom-right): equal anchors pin the element to one point, apart
// they stretch it. The pivot is a share of the element's own rectangle; it sits at the
// anchor point moved by Offset, and scaling happens about it. Size is added to the
// anchors' span (with equal anchors it is simply the size). The element's id is its
// object's name.
class RectTransform : public Component {
public:
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 Offset;
    Vec2 Size{100, 100};
    Vec2 Scale{1, 1};

    void SetAnchor(Vec2 anchor) { AnchorMin = AnchorMax = anchor; }
    // Covers the parent exactly.
    void Stretch();

    // As the last interface pass found it (each frame, before input and before drawing).
    const UiRect& PixelRect() const { return pixelRect; }
    // Its own size in canvas units, before scaling.
    Vec2 LocalSize() const { return localSize; }
    // Window pixels per canvas unit here: the canvas scale times every Scale above.
    Vec2 PixelScale() const { return pixelScale; }
    // What the interface groups above (and on) it say.
    float Alpha() const { return alpha; }
    bool Interactable() const { return interactable; }
    bool BlocksTouches() const { return blocks; }
    // Laid out in a right-to-left canvas.
    bool Mirrored() const { return mirrored; }
    // Whether the last pass reached it (active, under an enabled canvas).
    bool LaidOut() const;
    RectTransform* ParentRect() const { return parentRect; }

    // The element with that id here or below, or none.
    RectTransform* Find(std::string_view id);
    template <class T>
    T* Find(std::string_view id) {
        RectTransform* found = Find(id);
        return found ? found->Object().GetComponent<T>() : nullptr;
    }

private:
    friend class UiSystem;
    friend class UiLayoutPass;
    // The interface parts on this object, looked up again only when its components change
    // (checked here, inline: every element of every frame asks).
    void RefreshParts() {
        if (Object().ComponentCount() != seenComponents) FindParts();
    }
    void FindParts();

    size_t seenComponents = SIZE_MAX;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    ScrollList* scroll = nullptr;
    std::vector<UiBehaviour*> behaviours;

    UiRect pixelRect;
    UiRect clip;
    bool clipped = false;
    Vec2 localSize;
    Vec2 pixelScale{1, 1};
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool mirrored = false;
    uint64_t pass = 0;
    RectTransform* parentRect = nullptr;
};

}  // namespace engine
