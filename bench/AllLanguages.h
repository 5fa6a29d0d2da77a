#pragma once

#include <string>

namespace bench {

// The child of the memory figure of text: level 1 headless with the test screen over it,
// drawn at 1280x720 in each of the twenty languages in turn, so every script's fonts
// and glyphs are loaded in one process. Writes its peak memory to `reportPath` as
// {"peakRssMb": …}; returns an exit status.
int AllLanguages(const std::string& reportPath);

}  // namespace bench
