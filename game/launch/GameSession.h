#pragma once

#include <string>
#include <string_view>

#include "game/launch/LaunchOptions.h"

namespace game {

// One run of the game: sets up the engine and the data folder, plays in a window or
// headless, and writes the report. Returns the process exit status.
class GameSession {
public:
    // What the platform's per-user folder and every line on stderr go by.
    static constexpr const char* kAppName = "tramvale";
    static constexpr const char* kWindowTitle = "Tramvale";
    static constexpr int kExitRefused = 2;
    static constexpr double kLongestHeadlessRun = 3600;
    // Where a crash is written down, in the data folder; the next start logs and removes it.
    static constexpr const char* kCrashFileName = "tramvale_crash.txt";

    // "tramvale 0.1.0 (revision 2abe244)": what --version prints and the log starts with.
    static std::string VersionLine();

    // The one way a run fails: "tramvale: <reason>" on stderr, and the exit status.
    static int Refuse(std::string_view reason, int exitStatus = kExitRefused);

    static int Run(const LaunchOptions& options);
    // The whole command line: parse, then run. What main() calls.
    static int Main(int argc, const char* const* argv);

private:
    // Prints every track of the level file with its sampled points.
    static int DumpTracks(const LaunchOptions& options);
    // Every saved value, and the achievements with their progress.
    static int DumpSave();
    // The remote values after the start-up's fetch (bounded), with their sources.
    static int DumpRemote();
};

}  // namespace game
