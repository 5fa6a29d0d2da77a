#pragma once

#include <functional>

#include "engine/app/Engine.h"

namespace engine {

// Runs frames of exactly 1/60 s with no window, as fast as the machine allows, so a
// run gives the same result every time.
class HeadlessHost {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessHost(Engine& engine) : engine(engine) {}
    // Runs frames until `stop` answers true (asked before each frame); `draw`, if
    // given, is the frame's drawing step.
    void Run(const std::function<bool()>& stop, const std::function<void()>& draw = {});

private:
    Engine& engine;
};

}  // namespace engine
