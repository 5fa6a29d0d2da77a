/*
 * Turns argv into either a complete set of options or a text with an exit status, and starts
 * nothing itself. The parser writes simple values straight into the options, while values that
 * need a check, or whose absence means something, go through locals first. After parsing, the
 * checks run in order and the first failure ends the work. The options reach the result only at
 * the very end, so a caller does not get half-checked settings.
 */
#include "game/launch/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

#include "game/launch/GameSession.h"
#include "game/level/SceneLoader.h"
#include "game/localization/PseudoLanguage.h"
#include "game/localization/TranslationTable.h"
#include "game/scenes/SceneTable.h"

namespace game {

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app{"Tramvale, a train-route puzzle game", GameSession::kAppName};
    // A plain flag, so that the rest of the line is checked before the version is told.
    bool version = false;
    app.add_flag("--version", version, "print the version and exit");
    app.add_flag("--headless", options.headless, "no window, no audio: fixed 1/60 s frames");
    app.add_flag(
        "--accept-privacy", options.acceptPrivacy,
        "consent to the privacy notice for this run only; nothing is stored (headless runs "
        "go past it unanswered)");
    // A local next to the option's pointer, as for several options below: count() tells a given 0
    // from nothing given. With --seed 0 the seed is 0, and without --seed it stays unset.
    uint32_t seed = 0;
    CLI::Option* seedOption = app.add_option("--seed", seed, "seed of the random generator");
    double runSeconds = 0;
    CLI::Option* runOption = app.add_option("--run-seconds", runSeconds,
                                            "stop after T s of the run (a pause does not stop it)")
                                 ->check(CLI::NonNegativeNumber);
    app.add_option("--report", options.reportPath, "write the run report to FILE (- for stdout)");
    app.add_option("--data-dir", options.dataDir, "folder for saves and logs");
    app.add_option("--cloud-dir", options.cloudDir,
                   "folder of the cloud save (default: cloud/ in the data folder)");
    std::string size;
    CLI::Option* sizeOption =
        app.add_option("--size", size, "window size WxH (default: as last closed, else 1280x720)");
    app.add_flag("--fullscreen", options.fullscreen, "start fullscreen");
    app.add_option("--level-file", options.levelFile,
                   "play a level file, keeping no records (with --level N: as level N)");
    int scene = 0, level = 0;
    // Built from the scene loader's constants, so the refusals below follow a change in the number
    // of scenes or levels.
    const std::string scenes = "0.." + std::to_string(SceneLoader::kLastSceneIndex);
    const std::string levels = "1.." + std::to_string(SceneLoader::kLevelCount);
    CLI::Option* sceneOption =
        app.add_option("--scene", scene,
                       "start in scene N (0-" + std::to_string(SceneLoader::kLastSceneIndex) + ")");
    CLI::Option* levelOption = app.add_option(
        "--level", level, "start in level N (1-" + std::to_string(SceneLoader::kLevelCount) + ")");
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
    CLI::Option* atOption =
        app.add_option("--screenshot-at", screenshotAt,
                       "seconds into the run of the screenshot (default: the end)")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--ui-screen", options.uiScreen,
                   "show the interface layout assets/ui/NAME.json over the scene");
    app.add_flag("--hide-ui", options.hideUi, "draw the world without any interface");
    app.add_flag("--dump-ui", options.dumpUi,
                 "at the end, print every interface element of the last frame as JSON lines");
    app.add_option("--lang", options.language,
                   "show this run in a language (English, Arabic, ... Vietnamese) or in pseudo; "
                   "not saved");
    app.add_flag("--dump-save", options.dumpSave,
                 "print every saved value (local and cloud) as JSON and exit");
    app.add_flag("--dump-remote", options.dumpRemote,
                 "print the remote values in use and where each came from, and exit");
    app.add_flag("--dump-tracks", options.dumpTracks,
                 "print the level's sampled tracks as JSON and exit");
    std::string mode;
    CLI::Option* modeOption =
        app.add_option("--mode", mode, "game mode for this run: timed or endless; not saved");

    ParsedCommandLine result;
    // The parser reports a request for help by throwing, and that exception derives from
    // ParseError. Its handler therefore has to come first, or --help would be refused with status
    // 2 instead of printing the help with status 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        // The parser's own error codes are dropped, so a line it rejects ends with the same status
        // as one refused by the checks below.
        result.exitCode = GameSession::kExitRefused;
        result.output = std::string(e.what()) + " (see --help)";
        return result;
    }
    // Fills in the shared result and returns a copy, so a check can leave in one statement. The
    // options in it are still unset wherever this is called, which is what marks the line as
    // refused.
    auto refuse = [&result](std::string reason) {
        result.exitCode = GameSession::kExitRefused;
        result.output = std::move(reason);
        return result;
    };
    // The parser has been through the whole line by now, so an unknown option beside --version has
    // already been refused. The checks below are not reached.
    if (version) {
        result.output = GameSession::VersionLine() + "\n";
        return result;
    }
    // An empty path would silently mean "none" (or, for the data folder, the player's own).
    for (const CLI::Option* option : app.get_options())
        for (const std::string& value : option->results())
            if (option->get_expected_min() > 0 && value.empty())
                return refuse(option->get_name() + ": expected a value, got an empty one");
    // Only the exact lower-case words match. A wrong value is quoted back up to 32 characters, and
    // a longer one is only described, which keeps the message short.
    if (modeOption->count()) {
        if (mode == "timed")
            options.mode = GameMode::Timed;
        else if (mode == "endless")
            options.mode = GameMode::Endless;
        else
            return refuse("--mode: expected timed or endless, got " +
                          (mode.size() <= 32 ? "'" + mode + "'" : std::string("a long text")));
    }
    // An empty language can only mean that --lang was not given, because an empty value was
    // refused above. The pseudo language is not looked up in the table, so it is compared
    // separately.
    if (!options.language.empty() && !TranslationTable::LanguageIndex(options.language) &&
        options.language != PseudoLanguage::kName) {
        std::string names;
        for (std::string_view name : TranslationTable::kLanguageNames)
            names += std::string(name) + ", ";
        return refuse("--lang: expected one of " + names + "or " +
                      std::string(PseudoLanguage::kName) + ", got " +
                      (options.language.size() <= 32 ? "'" + options.language + "'"
                                                     : std::string("a long text")));
    }
    if (options.dumpTracks && options.levelFile.empty())
        return refuse("--dump-tracks: needs --level-file");
    // --level with --level-file names the file's slot: one start between them.
    size_t starts = sceneOption->count() + levelOption->count() + tutorialOption->count() +
                    menuOption->count() +
                    (options.levelFile.empty() || levelOption->count() ? 0 : 1);
    // For example, --level 3 with --level-file counts 1 + 0 and passes, while --menu with
    // --level-file counts 1 + 1 = 2 and is refused.
    if (starts > 1)
        return refuse("choose one of --scene, --level, --tutorial, --menu and --level-file");
    if (sceneOption->count()) {
        if (scene < 0 || scene > SceneLoader::kLastSceneIndex)
            return refuse("--scene: " + std::to_string(scene) + " is outside " + scenes);
        options.startScene = scene;
    }
    if (levelOption->count()) {
        if (level < 1 || level > SceneLoader::kLevelCount)
            return refuse("--level: " + std::to_string(level) + " is outside " + levels);
        // Levels count from 1 on the command line and from 0 in this call, so --level 1 passes 0.
        options.startScene = SceneLoader::FromLevelToScene(level - 1);
    }
    // The count above lets at most one start option through, so the order of these assignments
    // does not matter. With none given, the start scene stays unset.
    if (tutorial) options.startScene = SceneLoader::kTutorialIndex;
    if (menu) options.startScene = SceneLoader::kMainMenuIndex;
    // With --level 3 the slot becomes 3 and the start scene is the one already set for that level.
    // Alone, the file starts in the scene of level 1 and the slot stays unset.
    if (!options.levelFile.empty()) {
        if (levelOption->count())
            options.levelFileSlot = level;
        else
            options.startScene = SceneLoader::kLevel1Index;
    }
    // NaN passes a "not negative" check: both are held to 0..the longest run.
    auto seconds = [](double value) {
        // Both comparisons are false for NaN, so it is refused, and infinity fails the upper one.
        // The ends, 0 and 3600, pass.
        return value >= 0 && value <= GameSession::kLongestHeadlessRun;
    };
    // The 3600 in this text and the next is written out by hand, so it has to be changed together
    // with kLongestHeadlessRun.
    if (runOption->count() && !seconds(runSeconds))
        return refuse("--run-seconds: expected 0 to 3600 seconds");
    if (atOption->count() && !seconds(screenshotAt))
        return refuse("--screenshot-at: expected 0 to 3600 seconds");
    if (atOption->count()) options.screenshotAt = screenshotAt;
    // An empty path means --screenshot was not given, and a time without a picture to take is
    // refused rather than ignored.
    if (atOption->count() && options.screenshotPath.empty())
        return refuse("--screenshot-at: needs --screenshot");
    if (seedOption->count()) options.seed = seed;
    if (botOption->count()) options.botSeed = botSeed;
    if (runOption->count()) options.runSeconds = runSeconds;
    if (sizeOption->count()) {
        // Read digit by digit: sscanf's %d overflows on a long number.
        auto side = [](std::string_view text, int& out) {
            // Five digits at most keep std::stoi within an int: the largest value is 99999, which
            // the range check then refuses. Allowing digits only also keeps out the signs and
            // leading spaces that std::stoi would accept.
            if (text.empty() || text.size() > 5 ||
                text.find_first_not_of("0123456789") != std::string_view::npos)
                return false;
            out = std::stoi(std::string(text));
            return out >= LaunchOptions::kSmallestSide && out <= LaunchOptions::kLargestSide;
        };
        // Splits at the first x: 1280x720 gives 1280 and 720, while 800x600x2 leaves 600x2 for the
        // height, which is refused as not all digits. The limits in the message are written by
        // hand and have to follow kSmallestSide and kLargestSide.
        size_t x = size.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !side(std::string_view(size).substr(0, x), w) ||
            !side(std::string_view(size).substr(x + 1), h))
            return refuse("--size: expected WxH with both from 64 to 8192, got " +
                          (size.size() <= 32 ? "'" + size + "'" : std::string("a long text")));
        options.width = w;
        options.height = h;
    }
    // Asking counts, not the numbers: --size 1280x720 sets this even though it equals the
    // defaults.
    options.windowAsked = sizeOption->count() > 0 || options.fullscreen;
    result.options = options;
    return result;
}

}  // namespace game
