#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/GameMode.h"

namespace game {

// What the command line asked for.
struct LaunchOptions {
    // Window and picture sides in pixels: 8192 squared is already a 256 MB frame, and
    // the largest texture many renderers allow.
    static constexpr int kSmallestSide = 64;
    static constexpr int kLargestSide = 8192;

    bool headless = false;
    std::optional<uint32_t> seed;
    std::optional<double> runSeconds;
    std::string reportPath;  // "-" for standard output
    std::string dataDir;
    std::string cloudDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool windowAsked = false;  // --size or --fullscreen: not the remembered window
    std::string levelFile;
    std::optional<int> levelFileSlot;  // --level N with it: played and recorded as level N
    bool dumpTracks = false;
    bool dumpSave = false;
    bool dumpRemote = false;
    std::optional<int> startScene;  // none: the preload scene
    std::string tracePath;
    std::string inputPath;
    std::string recordPath;
    std::optional<uint32_t> botSeed;  // a stand-in player taps and drags
    std::string screenshotPath;
    std::optional<double> screenshotAt;  // none: at the end of the run
    std::string uiScreen;                // a layout of assets/ui shown over the scene
    bool dumpUi = false;
    bool hideUi = false;         // the world alone (the level list's card pictures)
    bool acceptPrivacy = false;  // headless runs accept too
    std::string language;  // the run's language (or "pseudo"), not saved; empty: the saved one
    std::optional<GameMode> mode;  // the run's game mode, not saved; none: the saved one
};

struct ParsedCommandLine {
    std::optional<LaunchOptions> options;  // none: exit with `exitCode` after printing `output`
    int exitCode = 0;
    std::string output;  // help or version text (stdout), or the reason it was refused
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace game
