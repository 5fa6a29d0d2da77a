#pragma once

#include "engine/math/Rgba.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class DrawList;

// Something an element draws in its rectangle. A touchable graphic is what the
// pointer hits.
class Graphic : public UiBehaviour {
public:
    Rgba Color;
    bool Touchable = true;
    // Set by a button or toggle on the same element for its current look.
    Rgba StateTint;

    // The colour to draw with: Color, the look's tint and the groups' opacity.
    Rgba DrawColor() const;
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace engine
