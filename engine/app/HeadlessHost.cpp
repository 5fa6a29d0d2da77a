#include "engine/app/HeadlessHost.h"

namespace engine {

void HeadlessHost::Run(const std::function<bool()>& stop) {
    while (!stop()) engine.Frame(kFrameSeconds);
}

}  // namespace engine
