#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/WindowPlacement.h"
#include "engine/math/Vec2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title;  // the game names its window
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Where the window's place is kept between runs; empty: the size above, centred,
    // and nothing kept.
    std::filesystem::path placementFile;
};

// A resizable desktop window that runs frames in real time and presents them.
class WindowedHost {
public:
    WindowedHost(Engine& engine, WindowSettings settings);
    ~WindowedHost();
    WindowedHost(const WindowedHost&) = delete;
    WindowedHost& operator=(const WindowedHost&) = delete;

    // False with `error` set when no window could be opened.
    bool Open(std::string& error);
    // Runs until the window is closed or `stop` answers true; `drawn` is called after
    // each frame is drawn, before it is shown.
    void Run(const std::function<bool()>& stop, const std::function<void()>& drawn = {});
    // When the first frame reached the screen (start-up time is measured to it).
    std::optional<std::chrono::steady_clock::time_point> FirstPresented() const {
        return firstPresented;
    }
    // Seconds to sleep after a frame that took `elapsed`: what is left of one refresh
    // of the display (`fallbackHz` when it does not say), unless vsync holds the pace.
    // A vsync that returns at once (some drivers, for a hidden window) holds nothing.
    static double SleepAfterFrame(double elapsed, int refreshHz, int fallbackHz, bool vsync);

private:
    bool PollEvents();
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandlePointer(const SDL_Event& event);
    void ToggleFullscreen();
    WindowPlacement Place() const;
    void NoteWindowedRect();
    void PlaceOnceShown();
    void KeepPlacement();
    Vec2 Pixel(int x, int y) const;
    void Pace(uint64_t frameStart);

    Engine& engine;
    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    WindowPlacement placement;  // the windowed rectangle, kept while fullscreen
    bool shown = false;
    bool leavingFullscreen = false;     // placed again once back to its windowed size
    std::optional<uint64_t> changedAt;  // ticks of the last move or resize not yet kept
    std::optional<std::chrono::steady_clock::time_point> firstPresented;
    std::optional<int64_t> finger;  // the touch that drives the pointer, while it is down
};

}  // namespace engine
