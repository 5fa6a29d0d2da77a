/*
 * Turns art names into device textures. Load looks in a cache keyed by name and rounded size, and
 * on a miss decodes a PNG or rasterises SVG text, then uploads the surface. Textures are shared by
 * their users, while SVG text stays in memory so that a new size needs no second read.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, int, int>;

// Weak entries: the cache never keeps a texture alive, so it is freed with its last user.
std::map<Key, std::weak_ptr<Texture>>& Cache() {
    static std::map<Key, std::weak_ptr<Texture>> cache;
    return cache;
}

std::map<std::string, std::string>& Sources() {
    static std::map<std::string, std::string> sources;
    return sources;
}

// A failed read is stored as empty text, so the file is tried and the error logged once per name.
// The returned pointer stays good while other names are added, as map nodes do not move.
const std::string* SvgText(const std::string& art) {
    auto found = Sources().find(art);
    if (found != Sources().end()) return found->second.empty() ? nullptr : &found->second;
    std::ifstream in(AssetFolder::Of("art/" + art + ".svg"), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string& stored = Sources()[art] = text.str();
    if (stored.empty()) Log::Error("art/" + art + ".svg: cannot read the file");
    return stored.empty() ? nullptr : &stored;
}

// A drawn picture on disk (such as a level's preview), not art of the game's own.
bool IsPicture(const std::string& art) {
    return art.size() > 4 && art.compare(art.size() - 4, 4, ".png") == 0;
}

// Rounds up to a multiple of 16, and at least 16: 0 gives 16, 16 stays 16, 17 gives 32.
int Step(int pixels) {
    return std::max(Texture::kSizeStep,
                    (pixels + Texture::kSizeStep - 1) / Texture::kSizeStep * Texture::kSizeStep);
}

}  // namespace

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
}

std::shared_ptr<Texture> Texture::Load(const std::string& art, int width, int height) {
    SDL_Renderer* device = RenderSystem::Device();
    if (!device) return nullptr;
    Key key{art, Step(width), Step(height)};
    if (auto cached = Cache()[key].lock()) return cached;
    SDL_Surface* surface = nullptr;
    // A picture is decoded at its own size; the requested one only enters the key.
    if (IsPicture(art)) {
        surface = IMG_Load(art.c_str());
        if (!surface) {
            Log::Error(art + ": " + IMG_GetError());
            return nullptr;
        }
    } else {
        const std::string* svg = SvgText(art);
        if (!svg) return nullptr;
        // The stream reads the stored text in place, without a copy.
        SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
        surface = IMG_LoadSizedSVG_RW(rw, std::get<1>(key), std::get<2>(key));
        SDL_RWclose(rw);
        if (!surface) {
            Log::Error("art/" + art + ".svg: " + IMG_GetError());
            return nullptr;
        }
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(device, surface);
    // The size is that of the surface, read before it is freed.
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<Texture>(handle, w, h);
    Cache()[key] = texture;
    return texture;
}

// Textures still held by their users live on; only later loads are affected.
void Texture::ClearCache() {
    Cache().clear();
}

}  // namespace engine
