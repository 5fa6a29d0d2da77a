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
    bool operator==(const Entry&) const = default;
};

// What the still renderers at the back of a frame drew: the same key, the same pixels.
struct StillKey {
    DrawList::View view;
    Rgba background;
    uint64_t changes = 0;
    std::vector<Entry> renderers;
    bool operator==(const StillKey&) const = default;
};

struct State {
    std::vector<Entry> renderers;
    std::vector<Entry> sorted;
    uint64_t sequence = 0;
    DrawList list;
    Vec2 headlessSize{1280, 720};
    void (*screenPass)(DrawList&) = nullptr;
    // The background and the still renderers over it, drawn once; valid while `kept`
    // is the key of this frame.
    SDL_Texture* still = nullptr;
    bool stillValid = false;
    uint64_t stillChanges = 0;
    StillKey frame, last, kept;
    // Room for a busy level's renderers, so effects coming and going never grow the lists.
    State() {
        renderers.reserve(kReservedRenderers);
        sorted.reserve(kReservedRenderers);
        for (StillKey* key : {&frame, &last, &kept}) key->renderers.reserve(kReservedRenderers);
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
void Renderer2D::Changed() {
    if (Still) ++S().stillChanges;
}

void RenderSystem::Add(Renderer2D& renderer) {
    S().renderers.push_back({&renderer, ++S().sequence});
}

void RenderSystem::Remove(Renderer2D& renderer) {
    std::erase_if(S().renderers, [&](const Entry& e) { return e.renderer == &renderer; });
}

// Geometry without a texture blends by the renderer's draw mode, which starts as none:
// a see-through panel would cover the screen in the window's renderer.
void RenderSystem::Attach(SDL_Renderer* attached) {
    device = attached;
    if (device) SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
}

void RenderSystem::Detach() {
    Texture::ClearCache();
    if (S().still) SDL_DestroyTexture(S().still);
    S().still = nullptr;
    S().stillValid = false;
    device = nullptr;
}

Vec2 RenderSystem::ViewSize() {
    if (!device) return S().headlessSize;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void RenderSystem::SetHeadlessViewSize(Vec2 size) {
    S().headlessSize = size;
}

void RenderSystem::DrawFrame() {
    State& s = S();
    if (!device) return;
    if (Camera* camera = Camera::Main())
        DrawWorld(*camera);
    else
        Clear({0, 0, 0, 1});
    if (s.screenPass) {
        s.list.BeginScreen(device, ViewSize());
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
    s.list.Begin(device, camera, ViewSize());
    auto stillEnd = std::find_if(s.sorted.begin(), s.sorted.end(),
                                 [](const Entry& e) { return !e.renderer->Still; });
    s.frame.view = s.list.CurrentView();
    s.frame.background = camera.background;
    s.frame.changes = s.stillChanges;
    s.frame.renderers.assign(s.sorted.begin(), stillEnd);
    // Kept again only once the back has stood still for a frame: while the camera
    // moves, drawing it straight costs less than keeping it every frame.
    if (!(s.stillValid && s.frame == s.kept) && stillEnd != s.sorted.begin() && s.frame == s.last)
        KeepStill(stillEnd - s.sorted.begin());
    s.last = s.frame;
    auto first = s.sorted.begin();
    if (s.stillValid && s.frame == s.kept) {
        SDL_RenderCopy(device, s.still, nullptr, nullptr);
        first = stillEnd;
    } else {
        Clear(camera.background);
    }
    for (auto e = first; e != s.sorted.end(); ++e) e->renderer->Draw(s.list);
    s.list.End();
}

void RenderSystem::Clear(Rgba background) {
    SDL_SetRenderDrawColor(device, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderClear(device);
}

// Draws the background and the first `count` renderers into the kept picture; without
// one (a device that cannot draw into textures) they are drawn every frame.
void RenderSystem::KeepStill(ptrdiff_t count) {
    State& s = S();
    s.stillValid = false;
    int w = static_cast<int>(s.frame.view.size.x), h = static_cast<int>(s.frame.view.size.y);
    int keptW = 0, keptH = 0;
    if (s.still) SDL_QueryTexture(s.still, nullptr, nullptr, &keptW, &keptH);
    if (s.still && (keptW != w || keptH != h)) {
        SDL_DestroyTexture(s.still);
        s.still = nullptr;
    }
    if (!s.still) {
        s.still =
            SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // Opaque throughout: copied over the frame as it is.
        if (s.still) SDL_SetTextureBlendMode(s.still, SDL_BLENDMODE_NONE);
    }
    if (!s.still || SDL_SetRenderTarget(device, s.still) != 0) return;
    Clear(s.frame.background);
    for (ptrdiff_t i = 0; i < count; ++i) s.sorted[static_cast<size_t>(i)].renderer->Draw(s.list);
    s.list.End();
    SDL_SetRenderTarget(device, nullptr);
    s.kept = s.frame;
    s.stillValid = true;
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) {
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
