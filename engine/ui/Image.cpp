/*
 * Draws a picture into its element's pixel rectangle as one quad, a partial bar, a radial fan or
 * nine slices. Draw first settles the size the art is needed at, has Load refresh the shared
 * texture if that size or the art changed, then emits geometry for the fill mode. A fill mode
 * takes precedence over slicing, so a filled image ignores its border.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Rasterised at the size it covers; asked again only when that changes by a quarter,
// so a pulsing or fading button keeps its picture.
void Image::Load(int width, int height) {
    // The tolerance is measured from the loaded size, not last frame's, so slow growth still
    // reloads in the end. Loaded at 200 pixels, anything from 150 to 250 at least is kept.
    auto near = [](int want, int have) {
        return std::abs(want - have) <= std::max(Texture::kSizeStep, have / 4);
    };
    if (Art == loadedArt && near(width, loadedWidth) && near(height, loadedHeight)) return;
    texture = Art.empty() ? nullptr : Texture::Load(Art, width, height);
    loadedArt = Art;
    loadedWidth = width;
    loadedHeight = height;
}

void Image::Draw(DrawList& list) {
    const RectTransform* rect = Rect();
    Rgba color = DrawColor();
    if (!rect || color.a <= 0) return;
    const UiRect& r = rect->PixelRect();
    if (r.w <= 0 || r.h <= 0) return;
    bool sliced = Border > 0 && BorderShare > 0 && Fill == FillMode::None;
    Vec2 border = rect->PixelScale() * Border;
    // The whole art is sized so that its border share comes out at the border's drawn size: a 24
    // pixel border with a share of 0.25 asks for 96 pixels, however wide the element is.
    if (sliced)
        Load(static_cast<int>(std::ceil(border.x / BorderShare)),
             static_cast<int>(std::ceil(border.y / BorderShare)));
    else
        Load(static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h)));
    const Texture* t = texture.get();
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                    float v1) {
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        list.Quad(t, corners, uv, color);
    };
    float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (Fill == FillMode::Horizontal) {
        if (amount <= 0) return;
        // Position and texture are cut alike, so the art is revealed rather than squeezed.
        // Mirrored, 0.3 of a 200 pixel bar covers x from 140 to 200 with u from 0.7 to 1.
        if (rect->Mirrored())
            quad(r.x + r.w * (1 - amount), r.y, r.x + r.w, r.y + r.h, 1 - amount, 0, 1, 1);
        else
            quad(r.x, r.y, r.x + r.w * amount, r.y + r.h, 0, 0, amount, 1);
        return;
    }
    if (Fill == FillMode::Radial) {
        // A fan from the centre, with a point at every 45 degrees so the corners are
        // covered exactly: between two such points the edge is straight.
        if (amount <= 0) return;
        Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        auto edge = [&](float turn, Vec2& at, Vec2& uv) {
            float a = turn * 2 * 3.14159265f;
            Vec2 d{std::sin(a), -std::cos(a)};
            // Dividing by the larger component pushes the direction from the unit circle out to
            // the square's edge: at an eighth of a turn (0.71, -0.71) becomes (1, -1), the top
            // right corner.
            d = d / std::max(std::abs(d.x), std::abs(d.y));
            at = {centre.x + d.x * r.w / 2, centre.y + d.y * r.h / 2};
            uv = {(d.x + 1) / 2, (d.y + 1) / 2};
        };
        Vec2 lastAt, lastUv;
        edge(0, lastAt, lastUv);
        for (int step = 1; step <= 8; ++step) {
            // The last step is cut short at the amount: 0.3 gives edges at 0.125, 0.25 and 0.3, so
            // three triangles.
            float turn = std::min(amount, static_cast<float>(step) / 8.0f);
            Vec2 at, uv;
            edge(turn, at, uv);
            const Vec2 points[3] = {centre, lastAt, at};
            const Vec2 uvs[3] = {{0.5f, 0.5f}, lastUv, uv};
            list.Triangle(t, points, uvs, color);
            lastAt = at;
            lastUv = uv;
            if (turn >= amount) break;
        }
        return;
    }
    if (!sliced) {
        quad(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1);
        return;
    }
    // On whole pixels, so the nine pieces meet without a seam.
    float bx = std::min(border.x, r.w / 2), by = std::min(border.y, r.h / 2);
    // Borders are capped at half the rectangle, so these edges never run backwards. When they meet
    // in the middle, the centre column or row has no extent and is skipped below.
    const float xs[4] = {std::round(r.x), std::round(r.x + bx), std::round(r.x + r.w - bx),
                         std::round(r.x + r.w)};
    const float ys[4] = {std::round(r.y), std::round(r.y + by), std::round(r.y + r.h - by),
                         std::round(r.y + r.h)};
    const float us[4] = {0, BorderShare, 1 - BorderShare, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], us[j], us[i + 1], us[j + 1]);
}

}  // namespace engine
