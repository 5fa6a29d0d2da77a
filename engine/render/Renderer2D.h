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
    // Draws the same picture until Changed() or the camera moves (scenery, tracks): the
    // still renderers at the back of the scene are drawn once into a kept picture.
    bool Still = false;

    virtual void Draw(DrawList& list) = 0;
    // What a still renderer draws is different from now on.
    void Changed();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
