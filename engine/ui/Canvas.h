#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// The root of an interface tree, drawn after the world in window pixels. Its layout
// is made for ReferenceSize and scaled by the window: by width or by height, whichever
// keeps the whole reference area on screen, so a screen looks the same at every size
// and the spare room goes to whatever is anchored to the edges. Right to left, every
// anchor, pivot and offset is mirrored horizontally. A canvas is the root of its tree:
// one placed inside another element is laid out as a plain element of that tree.
class Canvas : public Component {
public:
    Vec2 ReferenceSize{1920, 1080};
    bool RightToLeft = false;
    // Higher canvases are drawn above, and see the pointer before, lower ones.
    int SortOrder = 0;
    // A passing note (a toast): drawn where its order says, never the top screen.
    bool Notice = false;

    // Window pixels per canvas unit, and the canvas in canvas units, for a view size.
    float ScaleFor(Vec2 viewSize) const;
    Vec2 SizeFor(Vec2 viewSize) const { return viewSize / ScaleFor(viewSize); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
