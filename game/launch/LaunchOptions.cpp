#include "game/launch/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"

namespace game {
namespace {

// Options whose features have not landed yet: accepted, then refused plainly.
struct Pending {
    const char* name;
    const char* help;
    bool takesValue;
};

constexpr Pending kPending[] = {
    {"--mode", "game mode: timed or endless", true},
};

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app{"Tramvale, a train-route puzzle game", "tramvale"};
    app.set_version_flag("--version", std::string("tramvale ") + TRAMVALE_VERSION);
    app.add_flag("--headless", options.headless, "no window, no audio: fixed 1/60 s frames");
    uint32_t seed = 0;
    CLI::Option* seedOption = app.add_option("--seed", seed, "seed of the random generator");
    double runSeconds = 0;
    CLI::Option* runOption =
        app.add_option("--run-seconds", runSeconds, "stop after T s of game time")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--report", options.reportPath, "write the run report to FILE (- for stdout)");
    app.add_option("--data-dir", options.dataDir, "folder for saves and logs");
    app.add_option("--cloud-dir", options.cloudDir,
                   "folder of the cloud save (default: cloud/ in the data folder)");
    std::string size;
    CLI::Option* sizeOption = app.add_option("--size", size, "window size WxH (default 1280x720)");
    app.add_flag("--fullscreen", options.fullscreen, "start fullscreen");
    app.add_option("--level-file", options.levelFile,
                   "play a level file, keeping no records (with --level N: as level N)");
    int scene = 0, level = 0;
    CLI::Option* sceneOption = app.add_option("--scene", scene, "start in scene N (0-33)");
    CLI::Option* levelOption = app.add_option("--level", level, "start in level N (1-30)");
    bool tutorial = false, menu = false;
    CLI::Option* tutorialOption = app.add_flag("--tutorial", tutorial, "start in the tutorial");
    CLI::Option* menuOption = app.add_flag("--menu", menu, "start in the main menu");
    app.add_option("--trace", options.tracePath, "write one JSON line per physics step to FILE");
    app.add_option("--input", options.inputPath, "play scripted pointer input (JSON lines)");
    app.add_option("--record", options.recordPath, "write the run's pointer input as a replay");
    uint32_t botSeed = 0;
    CLI::Option* botOption = app.add_option(
        "--bot", botSeed, "a seeded stand-in player taps and drags (soaks, replays)");
    app.add_option("--screenshot", options.screenshotPath,
                   "write a PNG of the frame at --screenshot-at");
    double screenshotAt = 0;
    CLI::Option* atOption = app.add_option("--screenshot-at", screenshotAt,
                                           "game time of the screenshot (default: the end)")
                                ->check(CLI::NonNegativeNumber);
    app.add_flag("--dump-save", options.dumpSave,
                 "print every saved value (local and cloud) as JSON and exit");
    app.add_flag("--dump-tracks", options.dumpTracks,
                 "print the level's sampled tracks as JSON and exit");

    std::vector<std::string> pendingValues(std::size(kPending));
    std::vector<CLI::Option*> pendingOptions;
    for (size_t i = 0; i < std::size(kPending); ++i) {
        const Pending& p = kPending[i];
        pendingOptions.push_back(p.takesValue ? app.add_option(p.name, pendingValues[i], p.help)
                                              : app.add_flag(p.name, p.help));
    }

    ParsedCommandLine result;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = std::string("tramvale ") + TRAMVALE_VERSION + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.output = std::string("tramvale: ") + e.what() + " (see --help)";
        return result;
    }
    auto refuse = [&result](std::string reason) {
        result.exitCode = 2;
        result.output = "tramvale: " + std::move(reason);
        return result;
    };
    for (size_t i = 0; i < std::size(kPending); ++i)
        if (pendingOptions[i]->count() > 0)
            return refuse(std::string(kPending[i].name) + ": not available yet");
    if (options.dumpTracks && options.levelFile.empty())
        return refuse("--dump-tracks: needs --level-file");
    // --level with --level-file names the file's slot: one start between them.
    size_t starts = sceneOption->count() + levelOption->count() + tutorialOption->count() +
                    menuOption->count() +
                    (options.levelFile.empty() || levelOption->count() ? 0 : 1);
    if (starts > 1)
        return refuse("choose one of --scene, --level, --tutorial, --menu and --level-file");
    if (sceneOption->count()) {
        if (scene < 0 || scene >= SceneLoader::FromLevelToScene(SceneTable::kLevelCount))
            return refuse("--scene: " + std::to_string(scene) + " is outside 0..33");
        options.startScene = scene;
    }
    if (levelOption->count()) {
        if (level < 1 || level > SceneTable::kLevelCount)
            return refuse("--level: " + std::to_string(level) + " is outside 1..30");
        options.startScene = SceneLoader::FromLevelToScene(level - 1);
    }
    if (tutorial) options.startScene = SceneLoader::kTutorialIndex;
    if (menu) options.startScene = SceneLoader::kMainMenuIndex;
    if (!options.levelFile.empty()) {
        if (levelOption->count())
            options.levelFileSlot = level;
        else
            options.startScene = SceneLoader::kLevel1Index;
    }
    if (atOption->count()) options.screenshotAt = screenshotAt;
    if (atOption->count() && options.screenshotPath.empty())
        return refuse("--screenshot-at: needs --screenshot");
    if (seedOption->count()) options.seed = seed;
    if (botOption->count()) options.botSeed = botSeed;
    if (runOption->count()) options.runSeconds = runSeconds;
    if (sizeOption->count()) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 ||
            h < 64) {
            result.exitCode = 2;
            result.output =
                "tramvale: --size: expected WxH with both at least 64, got '" + size + "'";
            return result;
        }
        options.width = w;
        options.height = h;
    }
    result.options = options;
    return result;
}

}  // namespace game
