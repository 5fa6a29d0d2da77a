/*
 * Pushes hand-made SDL mouse and finger events through a real windowed host and checks the pointer
 * state that Input reports afterwards. A table pairs lists of events with the expected result, and
 * the fixture sends one list at a time through a freshly opened host. Input is static and outlives
 * each host, so it is reset once the window is open and before the events go in.
 */
#include "engine/app/WindowedHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;

class WindowedHostTest : public testing_support::EngineFixture {
protected:
    // Opens a 1280x720 window, queues `events` as the OS would and runs one frame.
    void RunOneFrame(const std::vector<SDL_Event>& events) {
        engine::WindowedHost host(*engine, {});
        std::string error;
        ASSERT_TRUE(host.Open(error)) << error;
        // Flushing drops only what is already queued, so pending system events are pumped into the
        // queue first; otherwise they could arrive in the tested frame.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own opening events
        Input::Reset();
        for (SDL_Event event : events) SDL_PushEvent(&event);
        int frames = 0;
        // The post-increment answers false to the first call (0 == 1) and true to the second (1 ==
        // 1), which ends the loop.
        host.Run([&frames] { return frames++ == 1; });
    }
};

// A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// x and y are fractions of the window, as SDL gives them: 0.5 and 0.25 of 1280x720 make pixel 640,
// 180.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

struct PointerCase {
    const char* what;
    std::vector<SDL_Event> events;
    // When false, the expected position is 0, 0, where the reset left the pointer.
    bool wentDown;
    engine::Vec2 position;
};

TEST_F(WindowedHostTest, MouseAndFirstTouchDriveThePointerOnce) {
    const std::vector<PointerCase> cases = {
        {"left button", {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50)}, true, {100, 50}},
        {"right button is not the pointer",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT)},
         false,
         {0, 0}},
        {"a touch's mouse copy is skipped",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         false,
         {0, 0}},
        {"a touch in window fractions", {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)}, true, {640, 180}},
        {"a second finger does not move the pointer",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)},
         true,
         {640, 180}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunOneFrame(c.events);
        EXPECT_EQ(Input::PointerWentDown(), c.wentDown);
        EXPECT_FLOAT_EQ(Input::PointerPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(Input::PointerPosition().y, c.position.y);
    }
}

}  // namespace
