#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || mesh->vertices.empty()) return;
    const Transform& t = Object().transform;
    world.clear();
    Vec2 low = t.TransformPoint(mesh->vertices[0]).XY(), high = low;
    for (const Vec3& v : mesh->vertices) {
        Vec2 w = t.TransformPoint(v).XY();
        world.push_back(w);
        low = {std::min(low.x, w.x), std::min(low.y, w.y)};
        high = {std::max(high.x, w.x), std::max(high.y, w.y)};
    }
    if (!list.Visible(low, high)) return;
    if (textures.size() != materials.size()) textures.resize(materials.size());
    size_t count = std::min(materials.size(), mesh->subMeshes.size());
    for (size_t m = 0; m < count; ++m) {
        const Material& material = materials[m];
        if (material.color.a <= 0) continue;  // nothing to see: a flat game's underside
        // A small square texture does: the road's pictures are tiles.
        if (!material.art.empty() && !textures[m])
            textures[m] = Texture::Load(material.art, 64, 64);
        const std::vector<int>& indices = mesh->subMeshes[m];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            Vec2 uv[3] = {mesh->uv[a], mesh->uv[b], mesh->uv[c]};
            for (Vec2& u : uv) u = {u.x * material.textureScale.x, u.y * material.textureScale.y};
            // The device takes coordinates in 0..1 only: a triangle that crosses into
            // the next repeat is squeezed into this one, a sliver no one sees.
            float shift = std::floor(std::min({uv[0].y, uv[1].y, uv[2].y}));
            for (Vec2& u : uv)
                u = {std::clamp(u.x, 0.0f, 1.0f), std::clamp(u.y - shift, 0.0f, 1.0f)};
            const Vec2 corners[3] = {world[a], world[b], world[c]};
            list.Triangle(textures[m].get(), corners, uv, material.color);
        }
    }
}

}  // namespace engine
