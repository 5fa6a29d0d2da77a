#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Lines up the active children of its element one after another, top to bottom or
// left to right (right to left in a mirrored canvas), each at its own Size along the
// line. Across the line they are centred, or stretched to the element.
class LayoutGroup : public UiBehaviour {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Align { Start, Center, End };

    Direction Along = Direction::Vertical;
    float Spacing = 0;
    float Padding = 0;
    Align Alignment = Align::Start;
    bool StretchAcross = false;
    // The element's own size along the line follows its children.
    bool FitContent = false;

    // The children's length along the line, padding included.
    float ContentLength() const;
    // Places the children inside an element of `size` canvas units.
    void Arrange(Vec2 size) const;
};

}  // namespace engine
