/*
 * Collects pointer, wheel, key and focus input in queues and turns it into per-frame state. The
 * Push methods only write to the queued half of the static State; BeginFrame replays those queues
 * in arrival order, updates what is held, works out the down and up edges and empties the queues.
 * The query methods read the applied half, so nothing pushed during a frame shows before the next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>

namespace engine {
namespace {

// Far more keys than a player holds at once; the lists never grow in play.
constexpr size_t kKeyCapacity = 32;

struct State {
    State() {
        for (auto* list : {&keysHeld, &keysDown, &keysUp}) list->reserve(kKeyCapacity);
        queuedKeys.reserve(kKeyCapacity);
        appliedKeys.reserve(kKeyCapacity);
    }
    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    float wheel = 0;
    float queuedWheel = 0;
    std::vector<Input::Event> queued;
    std::vector<Input::Event> applied;
    std::vector<int32_t> keysHeld;
    std::vector<int32_t> keysDown;
    std::vector<int32_t> keysUp;
    std::vector<Input::KeyEvent> queuedKeys;
    std::vector<Input::KeyEvent> appliedKeys;
    // Empty when nothing changed; a later push before the same BeginFrame replaces an earlier one.
    std::optional<bool> queuedFocus;
    std::optional<bool> appliedFocus;
};

State& S() {
    static State state;
    return state;
}

bool Contains(const std::vector<int32_t>& list, int32_t key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return S().position;
}
bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerWentDown() {
    return S().wentDown;
}
bool Input::PointerWentUp() {
    return S().wentUp;
}
float Input::WheelDelta() {
    return S().wheel;
}

bool Input::KeyWentDown(int32_t key) {
    return Contains(S().keysDown, key);
}
bool Input::KeyHeld(int32_t key) {
    return Contains(S().keysHeld, key);
}
bool Input::KeyWentUp(int32_t key) {
    return Contains(S().keysUp, key);
}

int32_t Input::KeyCode(std::string_view name) {
    // SDL wants a null-terminated string, which a string_view doesn't promise.
    std::string text(name);
    return text.empty() ? 0 : SDL_GetKeyFromName(text.c_str());
}

std::string Input::KeyName(int32_t key) {
    return SDL_GetKeyName(key);
}

void Input::Push(Kind kind, Vec2 position) {
    S().queued.push_back({kind, position});
}

void Input::PushWheel(float notches) {
    // Adds up, so several wheel events between two frames arrive as one sum: 1, 1 and -0.5 give
    // 1.5.
    S().queuedWheel += notches;
}

void Input::PushKey(int32_t key, bool down) {
    S().queuedKeys.push_back({key, down});
}

void Input::PushFocus(bool focused) {
    S().queuedFocus = focused;
}

std::optional<bool> Input::FocusChangedThisFrame() {
    return S().appliedFocus;
}

void Input::BeginFrame() {
    State& s = S();
    s.appliedFocus = s.queuedFocus;
    s.queuedFocus.reset();
    s.wentDown = s.wentUp = false;
    s.applied.clear();
    for (const Event& e : s.queued) {
        s.position = e.position;
        // A Down while already held, or an Up while not, still moves the pointer but makes no
        // edge. From released, a Down and an Up in one queue leave both flags set and held false.
        if (e.kind == Kind::Down && !s.held) {
            s.held = true;
            s.wentDown = true;
        } else if (e.kind == Kind::Up && s.held) {
            s.held = false;
            s.wentUp = true;
        }
        // Every pointer event is kept, moves and ignored presses included.
        s.applied.push_back(e);
    }
    s.queued.clear();
    s.wheel = s.queuedWheel;
    s.queuedWheel = 0;
    // A press and release within one frame count as both, as for the pointer.
    s.keysDown.clear();
    s.keysUp.clear();
    s.appliedKeys.clear();
    for (const KeyEvent& e : s.queuedKeys) {
        bool isHeld = Contains(s.keysHeld, e.key);
        if (e.down && !isHeld) {
            s.keysHeld.push_back(e.key);
            s.keysDown.push_back(e.key);
        } else if (!e.down && isHeld) {
            std::erase(s.keysHeld, e.key);
            s.keysUp.push_back(e.key);
        } else {
            // Drops events that change nothing, such as a keyboard's auto-repeat while a key is
            // held, so appliedKeys has real changes only.
            continue;
        }
        s.appliedKeys.push_back(e);
    }
    s.queuedKeys.clear();
}

const std::vector<Input::Event>& Input::AppliedThisFrame() {
    return S().applied;
}

const std::vector<Input::KeyEvent>& Input::AppliedKeysThisFrame() {
    return S().appliedKeys;
}

void Input::Reset() {
    State& s = S();
    // Also drops what is queued but not yet applied.
    s = State{};
}

}  // namespace engine
