#include "engine/app/WindowedHost.h"

#include <SDL.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Rumble.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/time/Time.h"

namespace engine {

WindowedHost::WindowedHost(Engine& engine, WindowSettings settings)
    : engine(engine), settings(std::move(settings)) {}

WindowedHost::~WindowedHost() {
    if (renderer) {
        // Glyph pages are textures of this renderer too.
        GlyphAtlas::Clear();
        RenderSystem::Detach();
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Rumble::Reset();  // before the controllers it holds go with their subsystem
    Gamepad::Reset();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowedHost::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // A machine without the controller subsystem just plays with the keys and the mouse.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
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
    Application::SetOpensBrowser(true);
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
            if (!firstPresented) firstPresented = std::chrono::steady_clock::now();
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
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event.key);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                Gamepad::Open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                Gamepad::Close(event.cdevice.which);
                break;
            case SDL_MOUSEWHEEL:
                Input::PushWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                     ? -event.wheel.preciseY
                                     : event.wheel.preciseY);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                HandlePointer(event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SendApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SendApplicationPause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Input::PushFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::PushFocus(false);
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

// The fullscreen keys stay the host's; every other key reaches the game, repeats left out.
void WindowedHost::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    bool down = key.type == SDL_KEYDOWN;
    bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
    if (key.keysym.sym == SDLK_F11 || altEnter) {
        if (down) ToggleFullscreen();
        return;
    }
    Input::PushKey(key.keysym.sym, down);
}

// One pointer: the left mouse button, or the first finger down. SDL also turns touches
// into mouse events; those are skipped so a tap does not arrive twice.
void WindowedHost::HandlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            Input::Push(event.type == SDL_MOUSEBUTTONDOWN ? Input::Kind::Down : Input::Kind::Up,
                        Pixel(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::Push(Input::Kind::Move, Pixel(event.motion.x, event.motion.y));
            return;
        default:
            break;
    }
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (event.type == SDL_FINGERDOWN && !finger) finger = touch.fingerId;
    if (!finger || *finger != touch.fingerId) return;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    Vec2 at = Pixel(static_cast<int>(touch.x * static_cast<float>(windowW)),
                    static_cast<int>(touch.y * static_cast<float>(windowH)));
    Input::Kind kind = event.type == SDL_FINGERDOWN ? Input::Kind::Down
                       : event.type == SDL_FINGERUP ? Input::Kind::Up
                                                    : Input::Kind::Move;
    if (kind == Input::Kind::Up) finger.reset();
    Input::Push(kind, at);
}

// Window coordinates to the renderer's physical pixels, which differ on high-density screens.
Vec2 WindowedHost::Pixel(int x, int y) const {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    auto scale = [](int v, int to, int from) {
        return static_cast<float>(v) * static_cast<float>(to) / static_cast<float>(from);
    };
    return {scale(x, outputW, windowW), scale(y, outputH, windowH)};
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
