/*
 * Pairs a 32-bit memory surface with a software renderer and attaches that renderer to the render
 * system until destruction.
 */
#include "engine/app/OffscreenTarget.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    // Catches both failures, since without a surface the renderer stays null too.
    if (!renderer) {
        Log::Error(std::string("No software renderer: ") + SDL_GetError());
        return;
    }
    RenderSystem::Attach(renderer);
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer) {
        // Glyph pages are textures of this renderer too.
        GlyphAtlas::Clear();
        RenderSystem::Detach();
        SDL_DestroyRenderer(renderer);
    }
    // Freed last because the renderer draws into it.
    if (surface) SDL_FreeSurface(surface);
}

}  // namespace engine
