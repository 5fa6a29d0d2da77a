#pragma once

#include <filesystem>

namespace bench {

// The yardstick for start-up: a bare SDL window and renderer, made as the game makes
// its own, one frame cleared and presented. Writes {"firstFramePresentedMs": …} (the
// monotonic clock, as the game's report gives it) to `report`. Returns an exit status.
int BareWindow(const std::filesystem::path& report);

}  // namespace bench
