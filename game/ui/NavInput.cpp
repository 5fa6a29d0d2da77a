/*
 * Maps each action to its keys and controller buttons and tells whether one of them went down this
 * frame. Key codes are looked up once and shared by all calls. WentDown keeps no state of its own,
 * so several callers can ask for the same action in one frame, and AnyWentDown is built on top of
 * it.
 */
#include "game/ui/NavInput.h"

#include <cstdint>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace game {
namespace {

struct Keys {
    int32_t up, down, left, right, tab, shiftLeft, shiftRight, enter, keypadEnter, space, escape, p;
};

const Keys& K() {
    using engine::Input;
    // Filled on the first call. Values go to the fields by position, so this list and the one in
    // Keys must keep the same order.
    static const Keys keys{
        Input::KeyCode("Up"),          Input::KeyCode("Down"),   Input::KeyCode("Left"),
        Input::KeyCode("Right"),       Input::KeyCode("Tab"),    Input::KeyCode("Left Shift"),
        Input::KeyCode("Right Shift"), Input::KeyCode("Return"), Input::KeyCode("Keypad Enter"),
        Input::KeyCode("Space"),       Input::KeyCode("Escape"), Input::KeyCode("P")};
    return keys;
}

}  // namespace

bool NavInput::WentDown(Action action) {
    using engine::Gamepad;
    using engine::Input;
    const Keys& k = K();
    auto key = [](int32_t code) { return Input::KeyWentDown(code); };
    auto pad = [](Gamepad::Button b) { return Gamepad::WentDown(b); };
    // Asked only by Tab: this runs several times a frame, mostly with no key down.
    auto shift = [&k] { return Input::KeyHeld(k.shiftLeft) || Input::KeyHeld(k.shiftRight); };
    switch (action) {
        case Action::Up:
            return key(k.up) || pad(Gamepad::Button::Up);
        case Action::Down:
            return key(k.down) || pad(Gamepad::Button::Down);
        case Action::Left:
            return key(k.left) || pad(Gamepad::Button::Left);
        case Action::Right:
            return key(k.right) || pad(Gamepad::Button::Right);
        case Action::Next:
            // Shift decides which way Tab goes: Tab alone is Next, Shift+Tab is Previous, never
            // both. The shoulder buttons don't look at Shift.
            return (key(k.tab) && !shift()) || pad(Gamepad::Button::RightShoulder);
        case Action::Previous:
            return (key(k.tab) && shift()) || pad(Gamepad::Button::LeftShoulder);
        case Action::Press:
            // Built on Confirm, so a key added there also counts as Press.
            return key(k.space) || WentDown(Action::Confirm);
        case Action::Confirm:
            return key(k.enter) || key(k.keypadEnter) || pad(Gamepad::Button::A);
        case Action::Back:
            return key(k.escape) || pad(Gamepad::Button::B);
        case Action::Pause:
            return key(k.p) || pad(Gamepad::Button::Start);
    }
    return false;
}

bool NavInput::AnyWentDown() {
    // Confirm needs no entry, being part of Press. Back and Pause are left out, as they neither
    // move the focus nor press.
    for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right, Action::Next,
                     Action::Previous, Action::Press})
        if (WentDown(a)) return true;
    return false;
}

}  // namespace game
