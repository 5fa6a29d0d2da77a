#include "engine/app/WindowedHost.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Rumble.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A move or resize is kept once the window has rested this long, so a crash keeps it
// without a write for every step of a drag.
constexpr uint64_t kKeepAfterMs = 1000;

}  // namespace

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
    placement = Place();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), placement.x, placement.y, placement.width,
                              placement.height, flags);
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
        if (!PollEvents()) break;
        double delta = static_cast<double>(frameStart - last) / frequency;
        last = frameStart;
        engine.Frame(delta, [this, &drawn] {
            RenderSystem::DrawFrame();
            if (drawn) drawn();
            SDL_RenderPresent(renderer);
            if (!firstPresented) firstPresented = std::chrono::steady_clock::now();
        });
        if (changedAt && SDL_GetTicks64() - *changedAt >= kKeepAfterMs) KeepPlacement();
        Pace(frameStart);
    }
    KeepPlacement();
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
                    case SDL_WINDOWEVENT_SHOWN:
                        if (!shown) PlaceOnceShown();
                        shown = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (leavingFullscreen) PlaceOnceShown();
                        changedAt = SDL_GetTicks64();
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        changedAt = SDL_GetTicks64();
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
    if (!fullscreen) NoteWindowedRect();
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    leavingFullscreen = fullscreen;
    changedAt = SDL_GetTicks64();
}

// A window manager places a new window (or one back from fullscreen) by its inside,
// though SDL tells where its frame is: asked again once it is framed, it stays put
// instead of creeping by the frame's width at every start.
void WindowedHost::PlaceOnceShown() {
    if (settings.placementFile.empty() || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN))
        return;
    leavingFullscreen = false;
    SDL_SetWindowSize(window, placement.width, placement.height);
    SDL_SetWindowPosition(window, placement.x, placement.y);
}

// The saved place when it still fits the displays there are, else the asked size
// centred on the primary display, shrunk to fit. A bad file is one warning, then the
// default. Without a file, the window is exactly as asked.
WindowPlacement WindowedHost::Place() const {
    if (settings.placementFile.empty())
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, "",
                settings.fullscreen};
    std::string error;
    std::optional<WindowPlacement> saved = WindowPlacement::Read(settings.placementFile, error);
    if (!error.empty()) Log::Warning(error);
    std::vector<WindowPlacement::Display> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        const char* name = SDL_GetDisplayName(i);
        displays.push_back({name ? name : "", bounds.x, bounds.y, bounds.w, bounds.h});
    }
    WindowPlacement place =
        WindowPlacement::Resolve(saved, displays, settings.width, settings.height);
    if (!saved) place.fullscreen = settings.fullscreen;
    return place;
}

// Fullscreen, maximised and minimised rectangles are not the one to come back to.
void WindowedHost::NoteWindowedRect() {
    Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window, &placement.x, &placement.y);
    SDL_GetWindowSize(window, &placement.width, &placement.height);
}

void WindowedHost::KeepPlacement() {
    changedAt.reset();
    if (settings.placementFile.empty() || !window) return;
    NoteWindowedRect();
    placement.fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    int index = SDL_GetWindowDisplayIndex(window);
    const char* name = index >= 0 ? SDL_GetDisplayName(index) : nullptr;
    placement.display = name ? name : "";
    std::string error;
    if (!placement.Write(settings.placementFile, error)) Log::Warning(error);
}

double WindowedHost::SleepAfterFrame(double elapsed, int refreshHz, int fallbackHz, bool vsync) {
    int hz = refreshHz > 0 ? refreshHz : fallbackHz;
    if (hz <= 0) return 0;
    double period = 1.0 / hz;
    if (vsync && elapsed >= period / 4) return 0;
    return std::max(0.0, period - elapsed);
}

// The game's own frame rate stands in for a display that does not tell its own.
void WindowedHost::Pace(uint64_t frameStart) {
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_DisplayMode mode{};
    int index = SDL_GetWindowDisplayIndex(window);
    int refreshHz =
        index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
    double sleep = SleepAfterFrame(elapsed, refreshHz, Time::TargetFrameRate(), vsync);
    if (sleep >= 0.001) SDL_Delay(static_cast<Uint32>(sleep * 1000));
}

}  // namespace engine
