#include "engine/app/WindowedHost.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

WindowedHost::WindowedHost(Engine& engine, WindowSettings settings)
    : engine(engine), settings(std::move(settings)) {}

WindowedHost::~WindowedHost() {
    if (renderer) {
        RenderSystem::Detach();
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowedHost::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    RenderSystem::Attach(renderer);
    return true;
}

void WindowedHost::Run(const std::function<bool()>& stop, const std::function<void()>& drawn) {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!stop()) {
        uint64_t frameStart = SDL_GetPerformanceCounter();
        if (!PollEvents()) return;
        double delta = static_cast<double>(frameStart - last) / frequency;
        last = frameStart;
        engine.Frame(delta, [this, &drawn] {
            RenderSystem::DrawFrame();
            if (drawn) drawn();
            SDL_RenderPresent(renderer);
        });
        Pace(frameStart);
    }
}

bool WindowedHost::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SendApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SendApplicationPause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        engine.SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.SendApplicationPause(false);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

// Window coordinates to the renderer's physical pixels, which differ on high-density screens.
Vec2 WindowedHost::Pixel(int x, int y) const {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    return {static_cast<float>(x) * outputW / windowW, static_cast<float>(y) * outputH / windowH};
}

void WindowedHost::ToggleFullscreen() {
    bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Without vsync, sleep off what is left of the target frame time.
void WindowedHost::Pace(uint64_t frameStart) {
    int fps = Time::TargetFrameRate();
    if (vsync || fps <= 0) return;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    double left = 1.0 / fps - elapsed;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace engine
