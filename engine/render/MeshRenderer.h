#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Texture;

// A picture or colour for one sub-mesh. `textureScale` repeats the picture; the
// device cannot wrap textures, so each triangle is shifted onto one repeat.
struct Material {
    std::string art;
    Rgba color;
    Vec2 textureScale{1, 1};
};

// Draws a mesh in its object's space, one material per sub-mesh; sub-meshes without
// a material, or with a clear one, are not drawn.
class MeshRenderer : public Renderer2D {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<Material> materials;

    void Draw(DrawList& list) override;

private:
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Vec2> world;
};

}  // namespace engine
