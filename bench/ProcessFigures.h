#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bench {

// Figures of whole runs of the game, each started as a player starts it: start-up to
// the first frame (beside a bare SDL window), peak memory after a minute of level 1,
// and the headless simulation speed. `self` is this benchmark binary, which also
// makes the bare window.
void AddProcessFigures(std::map<std::string, double>& figures, const std::filesystem::path& self);

}  // namespace bench
