/*
 * Shapes are turned into pixel vertices as they arrive, pile up while the texture stays the same,
 * and go to the device in call order. Begin or BeginScreen must come first: it sets the mapping
 * that Vertex and Visible use and discards anything left unsent. End sends the last run.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Clamped first, so a colour above 1 stays at 255 instead of wrapping round; 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void DrawList::Begin(SDL_Renderer* target, const Camera& camera, Vec2 size) {
    device = target;
    cameraCenter = camera.Object().transform.Position().XY() + camera.framingOffset;
    halfExtents = camera.HalfExtents() * camera.framingZoom;
    viewSize = size;
    // A view 600 pixels high with a half height of 5 units gives 60 pixels per unit.
    pixelsPerUnit = size.y / (2 * halfExtents.y);
    screen = false;
    current = nullptr;
    vertices.clear();
    indices.clear();
}

void DrawList::BeginScreen(SDL_Renderer* target, Vec2 size) {
    device = target;
    viewSize = size;
    // With centre and half extents both at half the size, Visible tests against the box from 0 to
    // size.
    cameraCenter = size / 2;
    halfExtents = size / 2;
    pixelsPerUnit = 1;
    screen = true;
    current = nullptr;
    vertices.clear();
    indices.clear();
}

void DrawList::ClipTo(const SDL_Rect* box) {
    // The device clips at the time of the draw call, so pending triangles must go out under the
    // old box.
    Flush();
    if (device) SDL_RenderSetClipRect(device, box);
}

void DrawList::End() {
    Flush();
}

bool DrawList::Visible(Vec2 min, Vec2 max) const {
    // Boxes overlap when they do on both axes; one that just touches the edge counts as visible.
    return max.x >= cameraCenter.x - halfExtents.x && min.x <= cameraCenter.x + halfExtents.x &&
           max.y >= cameraCenter.y - halfExtents.y && min.y <= cameraCenter.y + halfExtents.y;
}

SDL_Vertex DrawList::Vertex(Vec2 world, Vec2 uv, Rgba c) const {
    Vec2 local = world - cameraCenter;
    SDL_Vertex v;
    if (screen)
        v.position = {world.x, world.y};
    else
        v.position = {(local.x / halfExtents.x + 1) * 0.5f * viewSize.x,
                      (1 - local.y / halfExtents.y) * 0.5f * viewSize.y};
    v.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    v.tex_coord = {uv.x, uv.y};
    return v;
}

void DrawList::Use(const Texture* texture) {
    // A change of texture ends the run. Flat colour, a null texture, is a run of its own.
    if (texture != current) Flush();
    current = texture;
}

void DrawList::Flush() {
    if (!indices.empty())
        SDL_RenderGeometry(device, current ? current->Handle() : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void DrawList::Triangle(const Texture* texture, const Vec2 (&world)[3], const Vec2 (&uv)[3],
                        Rgba color) {
    Use(texture);
    // Indices count from the start of the pending run, so the base is read before the new vertices
    // go in.
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 3; ++i) vertices.push_back(Vertex(world[i], uv[i], color));
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void DrawList::Quad(const Texture* texture, const Vec2 (&world)[4], const Vec2 (&uv)[4],
                    Rgba color) {
    Use(texture);
    AddQuad({Vertex(world[0], uv[0], color), Vertex(world[1], uv[1], color),
             Vertex(world[2], uv[2], color), Vertex(world[3], uv[3], color)});
}

void DrawList::ScreenQuad(const Texture* texture, const Vec2 (&pixels)[4], const Vec2 (&uv)[4],
                          Rgba c) {
    Use(texture);
    SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    SDL_Vertex corners[4];
    // The corners are already pixels and skip Vertex, so this works the same after Begin and
    // BeginScreen.
    for (int i = 0; i < 4; ++i)
        corners[i] = {{pixels[i].x, pixels[i].y}, color, {uv[i].x, uv[i].y}};
    AddQuad(corners);
}

void DrawList::AddQuad(const SDL_Vertex (&corners)[4]) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + 4);
    // Corners go round the outline and the quad is split from corner 0 to corner 2: a base of 4
    // gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::Fan(const Vec2* world, int count, Rgba color) {
    if (count < 3) return;
    Use(nullptr);
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) vertices.push_back(Vertex(world[i], {}, color));
    // Each triangle joins the first point to one outer edge, so 5 points give 3 triangles.
    for (int i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

}  // namespace engine
