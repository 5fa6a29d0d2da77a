#pragma once

#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A picture in memory that the software renderer draws into, for headless frames.
// While it lives, it is the render system's device.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ready() const { return renderer != nullptr; }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace engine
