#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A picture (an SVG of assets/art, or flat colour without one) filling its element.
// Sliced, its corners keep their size however the element stretches: Border canvas
// units are drawn from BorderShare of the art's width and height at each edge. Filled,
// only FillAmount of it shows: from the left (the right in a right-to-left canvas), or
// clockwise from the top for dials.
class Image : public Graphic {
public:
    enum class FillMode { None, Horizontal, Radial };

    std::string Art;
    float Border = 0;
    float BorderShare = 0.25f;
    FillMode Fill = FillMode::None;
    float FillAmount = 1;

    void Draw(DrawList& list) override;

private:
    void Load(int width, int height);

    std::shared_ptr<Texture> texture;
    std::string loadedArt;
    int loadedWidth = 0;
    int loadedHeight = 0;
};

}  // namespace engine
