#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

namespace engine {

class Camera;
class Texture;

// Collects triangles in world space and sends them to the device in runs that share
// a texture: one geometry call per run. Its buffers are kept between frames.
class DrawList {
public:
    // Where the world is seen from: the same view draws the same world in the same pixels.
    struct View {
        Vec2 center;
        Vec2 halfExtents;
        Vec2 size;
        bool operator==(const View&) const = default;
    };

    void Begin(SDL_Renderer* device, const Camera& camera, Vec2 viewSize);
    // Positions are then window pixels from the top-left (the interface).
    void BeginScreen(SDL_Renderer* device, Vec2 viewSize);
    // Later triangles are cut to the box (none: the whole view).
    void ClipTo(const SDL_Rect* box);
    // Flushes whatever is pending.
    void End();

    // Texture may be none for flat colour.
    void Triangle(const Texture* texture, const Vec2 (&world)[3], const Vec2 (&uv)[3], Rgba color);
    void Quad(const Texture* texture, const Vec2 (&world)[4], const Vec2 (&uv)[4], Rgba color);
    // A quad given in pixels of the view, y down: text and interface over the world.
    void ScreenQuad(const Texture* texture, const Vec2 (&pixels)[4], const Vec2 (&uv)[4],
                    Rgba color);
    // A flat polygon fan around its first point.
    void Fan(const Vec2* world, int count, Rgba color);
    float PixelsPerUnit() const { return pixelsPerUnit; }
    View CurrentView() const { return {cameraCenter, halfExtents, viewSize}; }
    // Whether a world box can be seen at all: whatever cannot is skipped.
    bool Visible(Vec2 min, Vec2 max) const;

private:
    void Use(const Texture* texture);
    void Flush();
    SDL_Vertex Vertex(Vec2 world, Vec2 uv, Rgba color) const;
    void AddQuad(const SDL_Vertex (&corners)[4]);

    SDL_Renderer* device = nullptr;
    Vec2 cameraCenter;
    Vec2 halfExtents;
    Vec2 viewSize;
    float pixelsPerUnit = 1;
    bool screen = false;
    const Texture* current = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
