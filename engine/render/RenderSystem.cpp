#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Entry {
    Renderer2D* renderer;
    uint64_t sequence;
};

struct State {
    SDL_Renderer* device = nullptr;
    std::vector<Entry> renderers;
    std::vector<Entry> sorted;
    uint64_t sequence = 0;
    DrawList list;
    Vec2 headlessSize{1280, 720};
    void (*screenPass)(DrawList&) = nullptr;
    // Room for a busy level's renderers, so effects coming and going never grow the lists.
    State() {
        renderers.reserve(kReservedRenderers);
        sorted.reserve(kReservedRenderers);
    }
    static constexpr size_t kReservedRenderers = 2048;
};

State& S() {
    static State state;
    return state;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Renderer2D::OnEnable() {
    RenderSystem::Add(*this);
}
void Renderer2D::OnDisable() {
    RenderSystem::Remove(*this);
}

void RenderSystem::Add(Renderer2D& renderer) {
    S().renderers.push_back({&renderer, ++S().sequence});
}

void RenderSystem::Remove(Renderer2D& renderer) {
    std::erase_if(S().renderers, [&](const Entry& e) { return e.renderer == &renderer; });
}

// Geometry without a texture blends by the renderer's draw mode, which starts as none:
// a see-through panel would cover the screen in the window's renderer.
void RenderSystem::Attach(SDL_Renderer* device) {
    S().device = device;
    if (device) SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
}

void RenderSystem::Detach() {
    Texture::ClearCache();
    S().device = nullptr;
}

SDL_Renderer* RenderSystem::Device() {
    return S().device;
}

Vec2 RenderSystem::ViewSize() {
    if (!S().device) return S().headlessSize;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(S().device, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void RenderSystem::SetHeadlessViewSize(Vec2 size) {
    S().headlessSize = size;
}

void RenderSystem::DrawFrame() {
    State& s = S();
    if (!s.device) return;
    Camera* camera = Camera::Main();
    Rgba background = camera ? camera->background : Rgba{0, 0, 0, 1};
    SDL_SetRenderDrawColor(s.device, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderClear(s.device);
    if (camera) DrawWorld(*camera);
    if (s.screenPass) {
        s.list.BeginScreen(s.device, ViewSize());
        s.screenPass(s.list);
        s.list.End();
    }
}

void RenderSystem::SetScreenPass(void (*pass)(DrawList& list)) {
    S().screenPass = pass;
}

void RenderSystem::DrawWorld(const Camera& camera) {
    State& s = S();
    s.sorted = s.renderers;
    std::sort(s.sorted.begin(), s.sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.sequence < b.sequence;
    });
    s.list.Begin(s.device, camera, ViewSize());
    for (const Entry& e : s.sorted) e.renderer->Draw(s.list);
    s.list.End();
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Renderer* device = S().device;
    Vec2 size = ViewSize();
    if (!device || size.x <= 0) {
        error = "nothing has been drawn";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32,
                                              surface->pixels, surface->pitch) == 0;
    if (!ok) error = path + ": " + SDL_GetError();
    // A window's frame buffer may keep the alpha its blending left behind; the picture
    // is of what the screen shows, opaque.
    if (ok)
        for (int row = 0; row < surface->h; ++row) {
            auto* pixel =
                static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
            for (int column = 0; column < surface->w; ++column)
                pixel[static_cast<ptrdiff_t>(column) * 4 + 3] = 255;
        }
    // Through a stream of our own: SDL_image does not tell a failed flush or close (a
    // full disk) from success.
    std::FILE* file = ok ? std::fopen(path.c_str(), "wb") : nullptr;
    if (ok && !file) error = path + ": cannot write: " + std::strerror(errno);
    SDL_RWops* stream = file ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    if (file && !stream) error = path + ": " + SDL_GetError();
    if (stream && IMG_SavePNG_RW(surface, stream, 1) != 0) error = path + ": " + SDL_GetError();
    if (file) {
        bool written = std::fflush(file) == 0 && !std::ferror(file);
        int writeErrno = errno;
        written = std::fclose(file) == 0 && written;
        if (!written && error.empty())
            error = path + ": write failed: " + std::strerror(writeErrno);
    }
    if (surface) SDL_FreeSurface(surface);
    return error.empty();
}

}  // namespace engine
