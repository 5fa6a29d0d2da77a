#pragma once

#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

// A picture on the graphics device, rasterised from an SVG of assets/art at the
// pixel size the screen needs.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height)
        : texture(texture), width(width), height(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }

    // "engine" → assets/art/engine.svg at that size; cached per name and size. A path
    // ending in ".png" is that picture as drawn. None (with an error logged once) when
    // the file is missing or no device is attached.
    static std::shared_ptr<Texture> Load(const std::string& art, int width, int height);
    // Sizes are rounded up to steps of this many pixels, so small zoom changes reuse textures.
    static constexpr int kSizeStep = 16;
    static void ClearCache();

private:
    SDL_Texture* texture;
    int width;
    int height;
};

}  // namespace engine
