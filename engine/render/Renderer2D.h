#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Anything that draws: it is drawn while active and enabled, back to front by
// sorting layer, then sorting order, then the order it was enabled in.
class Renderer2D : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
