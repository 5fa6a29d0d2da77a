#pragma once

#include <cstddef>
#include <string>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class DrawList;
class Renderer2D;

// Draws every active renderer through the main camera onto the attached device: a
// window's renderer, or a software one on a surface for headless pictures.
class RenderSystem {
public:
    static void Attach(SDL_Renderer* attached);
    static void Detach();
    static SDL_Renderer* Device() { return device; }
    // The device's output in physical pixels; without a device, the size a headless
    // run pretends to have, so pixel rules and cameras work the same.
    static Vec2 ViewSize();
    static void SetHeadlessViewSize(Vec2 size);

    // The world through the main camera, then the screen pass (the interface).
    static void DrawFrame();
    static void SetScreenPass(void (*pass)(DrawList& list));
    // The last drawn frame as a PNG.
    static bool SaveScreenshot(const std::string& path, std::string& error);

private:
    // Inline: every piece of drawn-only work asks it, many times a frame.
    static inline SDL_Renderer* device = nullptr;

    friend class Renderer2D;
    static void DrawWorld(const Camera& camera);
    static void Clear(Rgba background);
    static void KeepStill(std::ptrdiff_t count);
    static void Add(Renderer2D& renderer);
    static void Remove(Renderer2D& renderer);
};

}  // namespace engine
