#pragma once

#include "game/launch/LaunchOptions.h"

namespace game {

// One run of the game: sets up the engine and the data folder, plays in a window or
// headless, and writes the report. Returns the process exit status.
class GameSession {
public:
    static constexpr double kLongestHeadlessRun = 3600;

    static int Run(const LaunchOptions& options);
    // The whole command line: parse, then run. What main() calls.
    static int Main(int argc, const char* const* argv);

private:
    // Prints every track of the level file with its sampled points.
    static int DumpTracks(const LaunchOptions& options);
    static int DumpSave();
};

}  // namespace game
