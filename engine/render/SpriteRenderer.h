#pragma once

#include <memory>
#include <string>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Texture;

// A picture of `size` world units centred on its pivot, turned and scaled with its object.
class SpriteRenderer : public Renderer2D {
public:
    std::string art;  // a name in assets/art, without ".svg"
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Rgba tint;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> texture;
    std::string loadedArt;
    int loadedWidth = 0;
    int loadedHeight = 0;
};

}  // namespace engine
