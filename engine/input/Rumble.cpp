/*
 * Counts each requested pulse, then plays it on the controllers found among SDL's first four
 * device indices. Handles are opened on first use and kept in the static State for later pulses,
 * until Reset or a pulse that finds the controller detached closes them.
 */
#include "engine/input/Rumble.h"

#include <SDL.h>

#include <array>

namespace engine {

namespace {

constexpr int kMaxControllers = 4;

struct State {
    std::array<SDL_GameController*, kMaxControllers> open{};
    int light = 0;
    int heavy = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Rumble::Pulse(Strength strength) {
    // Counted before the subsystem check, so Pulses also answers in headless runs.
    State& s = S();
    (strength == Strength::Heavy ? s.heavy : s.light) += 1;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // A phone's light and heavy taps: short and soft on the high motor, longer and
    // strong on both.
    bool heavy = strength == Strength::Heavy;
    // Heavy runs the low motor at three quarters of full strength, 0xC000 of 0xFFFF.
    Uint16 low = heavy ? 0xC000 : 0;
    Uint16 high = heavy ? 0xFFFF : 0x6000;
    Uint32 ms = heavy ? 120 : 40;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count && i < kMaxControllers; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController*& c = s.open[static_cast<size_t>(i)];
        // A handle stays non-null after its controller is unplugged, so it has to be closed before
        // the slot can be reopened.
        if (c && !SDL_GameControllerGetAttached(c)) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
        if (!c) c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) SDL_GameControllerRumble(c, low, high, ms);
    }
}

int Rumble::Pulses(Strength strength) {
    return strength == Strength::Heavy ? S().heavy : S().light;
}

void Rumble::Reset() {
    State& s = S();
    for (SDL_GameController*& c : s.open)
        if (c) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
    s.light = s.heavy = 0;
}

}  // namespace engine
