#include "engine/input/Input.h"

namespace engine {
namespace {

struct State {
    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    std::vector<Input::Event> queued;
    std::vector<Input::Event> applied;
};

State& S() {
    static State state;
    return state;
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

void Input::Push(Kind kind, Vec2 position) {
    S().queued.push_back({kind, position});
}

void Input::BeginFrame() {
    State& s = S();
    s.wentDown = s.wentUp = false;
    s.applied.clear();
    for (const Event& e : s.queued) {
        s.position = e.position;
        if (e.kind == Kind::Down && !s.held) {
            s.held = true;
            s.wentDown = true;
        } else if (e.kind == Kind::Up && s.held) {
            s.held = false;
            s.wentUp = true;
        }
        s.applied.push_back(e);
    }
    s.queued.clear();
}

const std::vector<Input::Event>& Input::AppliedThisFrame() {
    return S().applied;
}

void Input::Reset() {
    State& s = S();
    s = State{};
}

}  // namespace engine
