/*
 * Merges up to four open SDL controllers into one set of button states, kept in a single static
 * State. Open and Close fill and free the slots; once a frame BeginFrame polls the open
 * controllers through Pressed, ORs the results per button and turns new presses, and repeats of
 * held directions, into the down flags. WentDown reads those flags, so an answer holds until the
 * next BeginFrame.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>

#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr int kMaxControllers = 4;

struct State {
    std::array<SDL_GameController*, kMaxControllers> open{};
    // Merged state at the last poll; comparing it with the new poll is what makes a press count
    // once.
    std::array<bool, Gamepad::kButtonCount> held{};
    std::array<bool, Gamepad::kButtonCount> down{};
    std::array<float, Gamepad::kButtonCount> heldFor{};
};

State& S() {
    static State state;
    return state;
}

size_t Index(Gamepad::Button b) {
    return static_cast<size_t>(b);
}

bool Repeats(Gamepad::Button b) {
    return b == Gamepad::Button::Up || b == Gamepad::Button::Down || b == Gamepad::Button::Left ||
           b == Gamepad::Button::Right;
}

// The button's state on one controller; a direction from the D-pad or the stick's
// stronger axis beyond the dead zone.
bool Pressed(SDL_GameController* c, Gamepad::Button b) {
    auto button = [c](SDL_GameControllerButton id) {
        return SDL_GameControllerGetButton(c, id) != 0;
    };
    auto axis = [c](SDL_GameControllerAxis id) {
        return static_cast<float>(SDL_GameControllerGetAxis(c, id)) / 32767.0f;
    };
    float x = axis(SDL_CONTROLLER_AXIS_LEFTX), y = axis(SDL_CONTROLLER_AXIS_LEFTY);
    // Only the stronger axis counts, so a diagonal gives one direction: x 0.7, y -0.6 is Right and
    // not also Up. A tie goes to the horizontal.
    bool horizontal = std::abs(x) >= std::abs(y);
    switch (b) {
        case Gamepad::Button::A:
            return button(SDL_CONTROLLER_BUTTON_A);
        case Gamepad::Button::B:
            return button(SDL_CONTROLLER_BUTTON_B);
        case Gamepad::Button::Start:
            return button(SDL_CONTROLLER_BUTTON_START);
        case Gamepad::Button::LeftShoulder:
            return button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        case Gamepad::Button::RightShoulder:
            return button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        case Gamepad::Button::Up:
            // SDL's stick y grows downwards, so up is negative.
            return button(SDL_CONTROLLER_BUTTON_DPAD_UP) ||
                   (!horizontal && y <= -Gamepad::kDeadZone);
        case Gamepad::Button::Down:
            return button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ||
                   (!horizontal && y >= Gamepad::kDeadZone);
        case Gamepad::Button::Left:
            return button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
                   (horizontal && x <= -Gamepad::kDeadZone);
        case Gamepad::Button::Right:
            return button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ||
                   (horizontal && x >= Gamepad::kDeadZone);
    }
    return false;
}

}  // namespace

void Gamepad::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    for (SDL_GameController*& c : S().open) {
        if (c) continue;
        // A failed open returns null and so leaves the slot free. With all four slots taken, the
        // loop ends and the controller is ignored.
        c = SDL_GameControllerOpen(deviceIndex);
        return;
    }
}

void Gamepad::Close(int32_t instanceId) {
    for (SDL_GameController*& c : S().open) {
        // Instance ids, unlike device indices, stay with a controller while others come and go.
        if (!c || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instanceId) continue;
        SDL_GameControllerClose(c);
        c = nullptr;
    }
}

int Gamepad::OpenCount() {
    int count = 0;
    for (SDL_GameController* c : S().open) count += c ? 1 : 0;
    return count;
}

bool Gamepad::WentDown(Button button) {
    return S().down[Index(button)];
}

void Gamepad::BeginFrame(float unscaledDelta) {
    State& s = S();
    s.down.fill(false);
    if (OpenCount() == 0) return;
    SDL_GameControllerUpdate();
    for (int i = 0; i < kButtonCount; ++i) {
        auto b = static_cast<Button>(i);
        bool now = false;
        // While one controller holds a button, pressing it on another changes nothing in the
        // merged state.
        for (SDL_GameController* c : s.open) now = now || (c && Pressed(c, b));
        size_t at = Index(b);
        if (now && !s.held[at]) {
            s.down[at] = true;
            s.heldFor[at] = 0;
        } else if (now && Repeats(b)) {
            // The first repeat waits the delay, each later one an interval.
            s.heldFor[at] += unscaledDelta;
            if (s.heldFor[at] >= kRepeatDelay) {
                s.down[at] = true;
                // Taking off one interval instead of zeroing keeps the overshoot: a direction at
                // 0.41 s fires, falls to 0.26 and fires again 0.14 s later. One frame gives at
                // most one repeat.
                s.heldFor[at] -= kRepeatInterval;
            }
        }
        s.held[at] = now;
    }
}

void Gamepad::Reset() {
    State& s = S();
    for (SDL_GameController*& c : s.open)
        if (c) SDL_GameControllerClose(c);
    s = State{};
}

}  // namespace engine
