/*
 * Loops engine frames on a constant delta, never reading a clock.
 */
#include "engine/app/HeadlessHost.h"

namespace engine {

void HeadlessHost::Run(const std::function<bool()>& stop, const std::function<void()>& draw) {
    while (!stop()) engine.Frame(kFrameSeconds, draw);
}

}  // namespace engine
