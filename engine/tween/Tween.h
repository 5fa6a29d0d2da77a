#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

// Which clock a tween runs on: game time stops with the time scale, real time does
// not (menus animate while the game is paused).
enum class TweenClock { Game, Real };

// A handle to a tween or a group of tweens made by Tweens. It reads as not running
// once the tween has ended, was killed, or its owner was destroyed. Settings are
// made before the first frame of the tween; a child takes its settings before it is
// added to a group.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetClock(TweenClock clock);
    // How many times it plays; -1 forever (a group child plays at most once per round).
    Tween& SetLoops(int loops);
    Tween& OnComplete(std::function<void()> done);

    // For groups: a sequence plays what it is given one after another, Join starts a
    // child together with the one added last; a parallel group plays all together.
    Tween& Append(Tween child);
    Tween& Join(Tween child);
    Tween& AppendInterval(float seconds);

    bool IsRunning() const;
    // Stops where it is; no completion.
    void Kill();
    // Jumps to the end: final values are set and completions called.
    void Complete();

private:
    friend class Tweens;
    Tween(uint32_t index, uint32_t generation) : index(index), generation(generation) {}
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
};

}  // namespace engine
