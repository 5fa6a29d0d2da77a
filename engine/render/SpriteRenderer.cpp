/*
 * Draws one textured quad per sprite: the object's transform and `size` give the corners, and the
 * texture is loaded on demand and held between frames.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) {
    const Transform& t = Object().transform;
    Vec3 scale = t.LossyScale();
    Vec2 extent{size.x * scale.x, size.y * scale.y};
    // Rasterised at the size it covers on screen; asked again only when that changes.
    int w = static_cast<int>(std::ceil(std::abs(extent.x) * list.PixelsPerUnit()));
    int h = static_cast<int>(std::ceil(std::abs(extent.y) * list.PixelsPerUnit()));
    // A drift of up to 16 pixels keeps the loaded texture: loaded at 100, a width of 116 stays and
    // 117 loads again.
    if (art != loadedArt || std::abs(w - loadedWidth) > Texture::kSizeStep ||
        std::abs(h - loadedHeight) > Texture::kSizeStep) {
        texture = Texture::Load(art, w, h);
        loadedArt = art;
        loadedWidth = w;
        loadedHeight = h;
    }
    Vec3 origin = t.Position();
    Vec3 right = t.Rotation().Rotate({extent.x, 0, 0});
    Vec3 up = t.Rotation().Rotate({0, extent.y, 0});
    auto at = [&](float u, float v) {
        return (origin + right * (u - pivot.x) + up * (v - pivot.y)).XY();
    };
    const Vec2 corners[4] = {at(0, 1), at(1, 1), at(1, 0), at(0, 0)};
    // With a pivot inside the picture, no corner lies farther from the origin than this sum,
    // whatever the rotation.
    float reach = std::abs(extent.x) + std::abs(extent.y);
    if (!list.Visible(origin.XY() - Vec2{reach, reach}, origin.XY() + Vec2{reach, reach})) return;
    // Flipping swaps texture coordinates only, so the corners stay put.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    list.Quad(texture.get(), corners, uv, tint);
}

}  // namespace engine
