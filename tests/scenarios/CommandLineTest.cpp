// The tramvale command line, as tools and checks drive it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveDatabase.h"
#include "game/launch/GameSession.h"

namespace {

namespace fs = std::filesystem;

// Runs the game inside the test process through its own entry point, so standard streams and
// environment variables are shared with the test. That is why the tests capture output and put
// back what they change.
int RunTramvale(std::vector<std::string> args) {
    args.insert(args.begin(), "tramvale");
    std::vector<const char*> argv;
    // The pointers refer into args, so they are collected after the insertion, which may move the
    // strings, and stay valid while Main runs.
    for (const auto& a : args) argv.push_back(a.c_str());
    return game::GameSession::Main(static_cast<int>(argv.size()), argv.data());
}

// Each test gets an empty folder of its own for saves, reports and scripts, removed again
// afterwards.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Removing the folder
        // first clears whatever an interrupted run with the same id left behind.
        folder = fs::temp_directory_path() / ("tramvale-cli-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// The lines of --dump-ui by element id.
std::map<std::string, nlohmann::json> UiById(const std::string& dump) {
    std::istringstream lines(dump);
    std::map<std::string, nlohmann::json> byId;
    // The dump holds one JSON object a line. Parsing throws on anything else, so stray output on
    // stdout fails the calling test; if an id appears twice, the later line wins.
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json element = nlohmann::json::parse(line);
        byId[element["id"]] = element;
    }
    return byId;
}

TEST_F(CommandLineTest, AHeadlessRunStopsOnTimeAndReports) {
    fs::path report = folder / "report.json";
    ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "2", "--report", report.string(),
                           "--data-dir", (folder / "data").string()}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    // The run ends on a frame boundary, so the time may miss two seconds by one frame of 1/60 s,
    // and the count may miss 2 * 60 = 120 by one.
    EXPECT_NEAR(r["simSeconds"].get<double>(), 2.0, 1.0 / 60);
    EXPECT_NEAR(r["frames"].get<int>(), 120, 1);
    // No level was played to an end, so there is no result to name.
    EXPECT_TRUE(r["result"].is_null());
    EXPECT_TRUE(fs::exists(folder / "data" / "tramvale_log.txt")) << "closing writes the log";
}

// With no start option the game opens on the notice, which a headless run accepts (a
// windowed one only when asked), so it goes on to the main menu; a level start skips
// both, and shows its display until the score screen covers it. The report says where
// the run is.
TEST_F(CommandLineTest, TheReportNamesTheSceneAndTheTopScreen) {
    // Where two cases differ only in --run-seconds, the later time shows the next stage of the
    // same run: the notice and then the menu, or the quick restart and then the score screen.
    const struct {
        std::vector<std::string> args;
        const char* scene;
        const char* ui;  // none: no screen shown
    } cases[] = {
        {{"--headless", "--run-seconds", "0.02"}, "Preload", "privacy"},
        {{"--headless", "--run-seconds", "1"}, "MainMenu", "main_menu"},
        {{"--run-seconds", "0.5"}, "Preload", "privacy"},
        {{"--accept-privacy", "--run-seconds", "0.5"}, "MainMenu", "main_menu"},
        {{"--headless", "--level", "1", "--run-seconds", "1"}, "Level01", "hud"},
        {{"--headless", "--tutorial", "--run-seconds", "1"}, "Tutorial", "tutorial"},
        // A second after the end the quick restart is still offered over the score screen.
        {{"--headless", "--level", "1", "--input", TRAMVALE_TESTS "/solutions/level01.jsonl"},
         "Level01",
         "quick_restart"},
        {{"--headless", "--level", "1", "--input", TRAMVALE_TESTS "/solutions/level01.jsonl",
          "--run-seconds", "38"},
         "Level01",
         "score_screen"},
    };
    fs::path report = folder / "report.json";
    for (const auto& c : cases) {
        // All cases share one data folder. The windowed case expects the notice although a
        // headless run before it went past, so that acceptance is not remembered.
        std::vector<std::string> args = {"--data-dir", (folder / "data").string(), "--report",
                                         report.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ASSERT_EQ(RunTramvale(args), 0) << args.back();
        nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
        EXPECT_EQ(r["scene"], c.scene) << c.args.front();
        if (c.ui)
            EXPECT_EQ(r["ui"], c.ui) << c.args.front();
        else
            EXPECT_TRUE(r["ui"].is_null()) << c.args.front();
    }
}

TEST_F(CommandLineTest, BadOrUnfinishedRequestsExitWithStatusTwo) {
    // A regular file, so that a data folder below it cannot be created.
    fs::path aFile = folder / "file";
    std::ofstream(aFile) << "x";
    // Each entry is refused for one reason of its own. In the sizes, 4294967360 is 2^32 + 64,
    // which would read as a modest 64 if it were cut to 32 bits, and the number with twenty digits
    // does not fit 64 bits either.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--headless", "--run-seconds", "soon"},
        {"--headless", "--size", "800by600"},
        {"--headless", "--level", "31"},
        {"--headless", "--level", "1", "--tutorial"},
        {"--headless", "--level-file", (folder / "missing.json").string()},
        {"--headless", "--mode", "fast"},
        {"--headless", "--input", (folder / "none.jsonl").string()},
        {"--headless", "--dump-tracks"},
        {"--headless", "--ui-screen", "no_such_screen"},
        // The twenty names are spelled as the table's columns.
        {"--headless", "--lang", "Polish"},
        {"--headless", "--lang", "arabic"},
        {"--headless", "--lang", "Pseudo"},
        {"--headless", "--data-dir", (aFile / "sub").string()},
        {"--headless", "--run-seconds", "0", "--report", (folder / "missing" / "r.json").string()},
        // An empty value is refused, not taken as "none" (or as the player's own folder).
        {"--headless", "--data-dir", ""},
        {"--headless", "--report", ""},
        {"--headless", "--input", ""},
        {"--headless", "--level-file", ""},
        {"--headless", "--cloud-dir", ""},
        // Beyond the longest run, or not a number at all: refused, not cut short.
        {"--headless", "--run-seconds", "3601"},
        {"--headless", "--run-seconds", "nan"},
        {"--headless", "--screenshot", (folder / "s.png").string(), "--screenshot-at", "nan"},
        // Beyond the largest texture, or beyond int.
        {"--headless", "--size", "9000x720"},
        {"--headless", "--size", "4294967360x720"},
        {"--headless", "--size", "1280x99999999999999999999"},
        {"--version", "--bogus"},
    };
    for (const auto& args : cases) {
        // Captured separately for each case, so the message checked below belongs to that request
        // alone.
        testing::internal::CaptureStderr();
        int status = RunTramvale(args);
        std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << args.back();
        // Exactly one newline: the reason is neither left out nor followed by further output.
        EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << "one line: " << reason;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(reason.rfind("tramvale: ", 0), 0u) << "named as the game: " << reason;
    }
}

TEST_F(CommandLineTest, DumpTracksPrintsEveryTrackOfALevelFile) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--headless", "--level-file", TRAMVALE_ASSETS "/levels/level01.json",
                           "--dump-tracks"}),
              0);
    // The whole of stdout must parse as one document, so a log line printed next to the dump would
    // fail here.
    nlohmann::json dump = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    ASSERT_EQ(dump["tracks"].size(), 2u);
    EXPECT_EQ(dump["tracks"][0]["id"], "A");
    EXPECT_GT(dump["tracks"][0]["points"].size(), 100u);
    // The first index picks the point and the second its coordinate, so this is the x of the
    // track's first point.
    EXPECT_NEAR(dump["tracks"][0]["points"][0][0].get<double>(), -13, 1e-3);

    fs::path broken = folder / "broken.json";
    // The file is valid JSON with a single point in its track, so it gets past the parser and
    // fails on the track rule. The message must name the place inside the file.
    std::ofstream(broken) << R"({"tracks": [{"id": "A", "points": [[0, 0]]}]})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTramvale({"--level-file", broken.string(), "--dump-tracks"}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "tracks[0].points: a track needs at least two points"),
              std::string::npos);
}

TEST_F(CommandLineTest, ARecordedRunReplaysToTheSameResult) {
    fs::path record = folder / "record.jsonl", first = folder / "first.json",
             second = folder / "second.json";
    // Captured so that a failing first run can show its reason in the assertion.
    testing::internal::CaptureStderr();
    int status = RunTramvale({"--headless", "--level", "1", "--run-seconds", "13", "--input",
                              TRAMVALE_TESTS "/scenarios/level01_drag.jsonl", "--record",
                              record.string(), "--report", first.string()});
    std::string reason = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << reason;
    // The second run differs only in its input, which is now the recording of the first.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--run-seconds", "13", "--input",
                           record.string(), "--report", second.string()}),
              0);
    nlohmann::json a = nlohmann::json::parse(std::ifstream(first));
    nlohmann::json b = nlohmann::json::parse(std::ifstream(second));
    EXPECT_EQ(a["trains"], b["trains"]);
    // Two runs that both ignored their input would also agree with each other, so the effect of
    // the drag is checked as well.
    EXPECT_EQ(a["trains"][0]["track"], "B") << "the drag re-routed the red train";

    // A kind of event the script format does not know is refused with status 2, and the message
    // gives the number of the offending line.
    std::ofstream(folder / "bad.jsonl") << R"({"t": 1, "type": "hover", "x": 0, "y": 0})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTramvale({"--headless", "--input", (folder / "bad.jsonl").string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 1: type"), std::string::npos);
}

// Tools find the interface through --dump-ui; keys of a script are recorded as played.
TEST_F(CommandLineTest, DumpUiListsTheShownScreenAndKeysAreRecorded) {
    fs::path script = folder / "keys.jsonl", record = folder / "record.jsonl";
    std::ofstream(script) << R"({"t":0.1,"type":"key","key":"Escape","down":true})"
                             "\n"
                          << R"({"t":0.2,"type":"key","key":"Escape","down":false})"
                             "\n";
    // The language is fixed with --lang, so the title can be compared with its English text
    // whatever the machine is set to.
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "0.5", "--ui-screen", "test_screen",
                           "--dump-ui", "--input", script.string(), "--record", record.string(),
                           "--lang", "English", "--data-dir", (folder / "data").string()}),
              0);
    std::map<std::string, nlohmann::json> byId = UiById(testing::internal::GetCapturedStdout());
    // Asserted first, because looking up an absent id in the map would create an empty entry.
    ASSERT_TRUE(byId.count("button_play"));
    EXPECT_EQ(byId["button_play"]["kind"], "Button");
    EXPECT_EQ(byId["button_play"]["interactable"], true);
    EXPECT_EQ(byId["button_play"]["rect"].size(), 4u);
    EXPECT_EQ(byId["title"]["text"], "All aboard!");
    EXPECT_EQ(byId["title"]["key"], "test.title");
    // A rectangle is x, y, width and height; the screen's root covers the whole default window.
    EXPECT_EQ(byId["test_screen"]["rect"], nlohmann::json({0, 0, 1280, 720}));
    std::ifstream in(record);
    std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Matched without the time stamps, since only the order of the fields and the two key changes
    // matter here.
    EXPECT_NE(recorded.find(R"("type":"key","key":"Escape","down":true)"), std::string::npos);
    EXPECT_NE(recorded.find(R"("type":"key","key":"Escape","down":false)"), std::string::npos);
}

// --lang shows the run in a language without choosing it for the player: the screen is
// translated (and mirrored for Arabic), the save keeps no language and the device's
// choice on the first real launch is still to come.
// A script that leaves the window pauses the level; the run's clock goes on to its end,
// and the recording keeps the focus change for a replay.
TEST_F(CommandLineTest, LosingTheFocusPausesTheLevelAndIsRecorded) {
    fs::path script = folder / "focus.jsonl", record = folder / "record.jsonl",
             report = folder / "report.json";
    // The focus is lost halfway through a run of two seconds, and nothing in the script gives it
    // back.
    std::ofstream(script) << R"({"t":1.0,"type":"focus","focused":false})"
                             "\n";
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--run-seconds", "2", "--input",
                           script.string(), "--record", record.string(), "--report",
                           report.string(), "--data-dir", (folder / "data").string()}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["ui"], "pause_menu");
    // A paused level still counts as active; the report shows the pause through the screen name.
    EXPECT_EQ(r["levelActive"], true);
    // The run lasts its full two seconds, but the simulated time stops at about 1.0, when the
    // pause began.
    EXPECT_NEAR(r["simSeconds"].get<double>(), 1.0, 0.05) << "the game stood still";
    std::ifstream in(record);
    std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(recorded.find(R"("type":"focus","focused":false)"), std::string::npos);
}

TEST_F(CommandLineTest, LangShowsTheRunInALanguageWithoutSavingIt) {
    struct Case {
        const char* language;
        const char* title;
        bool mirrored;
    };
    // The titles are compared by their beginnings only. The pseudo language is recognised by its
    // opening bracket and accented first letter.
    const Case cases[] = {
        {"Arabic", "\u0627\u0644\u062c\u0645\u064a\u0639", true},  // starts so
        {"German", "Alles einsteigen!", false},
        {"pseudo", "[\u00c1", false},
    };
    for (const Case& c : cases) {
        // A data folder for each language, so the save read below was made by this run alone.
        fs::path data = folder / c.language;
        testing::internal::CaptureStdout();
        ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "0.2", "--ui-screen", "test_screen",
                               "--dump-ui", "--lang", c.language, "--data-dir", data.string()}),
                  0);
        std::map<std::string, nlohmann::json> byId = UiById(testing::internal::GetCapturedStdout());
        std::string title = byId["title"]["text"];
        EXPECT_EQ(title.rfind(c.title, 0), 0u) << c.language << ": " << title;
        // Back is the first of the row: at the right end when the screen reads right to left.
        double back = byId["button_back"]["rect"][0], settings = byId["button_settings"]["rect"][0];
        // The two buttons keep their order in the layout, so comparing their left edges tells
        // whether the row was mirrored.
        EXPECT_EQ(back > settings, c.mirrored) << c.language;

        // A second run reads the save back, so the check covers what reached the disk.
        testing::internal::CaptureStdout();
        ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data.string()}), 0);
        nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
        EXPECT_FALSE(save["local"].contains("language")) << c.language << ": " << save;
        // This key is stored once the device's language has been taken, as the first-launch test
        // shows. Its absence means that choice is still open.
        EXPECT_FALSE(save["local"].contains("autosetLang")) << c.language << ": " << save;
    }
}

// The first launch asks the device (here through LANG, as SDL reads it on Linux) and
// keeps the answer; the next launch on a device set otherwise shows the kept language.
TEST_F(CommandLineTest, TheFirstLaunchTakesTheDevicesLanguageAndKeepsIt) {
    // An optional, because a variable that was not set has to be removed at the end, not set to an
    // empty text.
    std::optional<std::string> lang;
    if (const char* value = std::getenv("LANG")) lang = value;
    fs::path data = folder / "data";
    // Launches the game on the same data folder each time and returns the title it shows, or an
    // empty text when the dump has none. It uses EXPECT, because gtest's ASSERT macros need a
    // function returning void.
    auto titleOnDevice = [&data](const char* locale) {
        ::setenv("LANG", locale, 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunTramvale({"--headless", "--run-seconds", "0.2", "--ui-screen", "test_screen",
                               "--dump-ui", "--data-dir", data.string()}),
                  0);
        std::istringstream lines(testing::internal::GetCapturedStdout());
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json element = nlohmann::json::parse(line);
            if (element["id"] == "title") return element["text"].get<std::string>();
        }
        return std::string();
    };
    // The order is the point of the test: the first launch stores Portuguese, and the second, on a
    // Japanese device, must still show it.
    EXPECT_EQ(titleOnDevice("pt_BR.UTF-8"), "Todos a bordo!");
    EXPECT_EQ(titleOnDevice("ja_JP.UTF-8"), "Todos a bordo!");
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data.string()}), 0);
    nlohmann::json local = nlohmann::json::parse(testing::internal::GetCapturedStdout())["local"];
    EXPECT_EQ(local["language"]["value"], 13) << local;  // PortugueseBR
    // The first launch switched the automatic choice off, which is what keeps the second from
    // asking the device again.
    EXPECT_EQ(local["autosetLang"]["value"], false) << local;
    // Later tests run in the same process, so the variable is put back as it was found.
    if (lang)
        ::setenv("LANG", lang->c_str(), 1);
    else
        ::unsetenv("LANG");
}

// The level's display as tools see it: the same time left and progress as the report.
TEST_F(CommandLineTest, DumpUiListsTheLevelsDisplayWithItsText) {
    fs::path report = folder / "report.json";
    testing::internal::CaptureStdout();
    // One run writes both the dump and the report, so the two describe the same moment.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--run-seconds", "3.5", "--dump-ui",
                           "--report", report.string(), "--data-dir", (folder / "data").string()}),
              0);
    std::map<std::string, nlohmann::json> byId = UiById(testing::internal::GetCapturedStdout());
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    ASSERT_TRUE(byId.count("hud_timer") && byId.count("hud_progress"));
    EXPECT_EQ(byId["hud_timer"]["kind"], "Label");
    EXPECT_EQ(byId["hud_timer"]["text"], "1:27") << r["timeRemaining"];
    // The expected text is built from the report's own numbers, so the label and the report cannot
    // drift apart when the level's goal changes.
    EXPECT_EQ(byId["hud_progress"]["text"], r["score"].dump() + " / " + r["goal"].dump());
    EXPECT_EQ(byId["hud_progress"]["interactable"], false);
}

// The stand-in player draws from its own generator, so the game's numbers, and with
// them the whole run, come back when its recorded input is played without it.
TEST_F(CommandLineTest, TheStandInPlayersRecordingReplaysItsRun) {
    fs::path record = folder / "bot.jsonl", first = folder / "bot.json",
             second = folder / "replay.json";
    ASSERT_EQ(RunTramvale({"--headless", "--level", "3", "--bot", "60", "--run-seconds", "30",
                           "--record", record.string(), "--report", first.string()}),
              0);
    ASSERT_EQ(RunTramvale({"--headless", "--level", "3", "--input", record.string(),
                           "--run-seconds", "30", "--report", second.string()}),
              0);
    nlohmann::json a = nlohmann::json::parse(std::ifstream(first));
    nlohmann::json b = nlohmann::json::parse(std::ifstream(second));
    // The memory the process took is the machine's figure, not the run's.
    a.erase("peakRssMb");
    // With this figure removed from both, the reports are compared whole, down to the last field.
    b.erase("peakRssMb");
    EXPECT_EQ(a, b);
    std::ifstream in(record);
    // Counts the lines holding a press. A recording without any would make the comparison above
    // almost meaningless; a press every second or two gives at least fifteen in 30 seconds, so ten
    // leaves room.
    int downs = 0;
    for (std::string line; std::getline(in, line);)
        downs += line.find("\"down\"") != std::string::npos;
    EXPECT_GE(downs, 10) << "the stand-in player taps and drags every second or two";
}

// As a player would: win level 1, find the score screen's next-level button in
// --dump-ui, click it, and level 2 is played.
TEST_F(CommandLineTest, TheScoreScreensNextLevelButtonFoundInTheDumpStartsLevelTwo) {
    std::string data = (folder / "data").string();
    testing::internal::CaptureStdout();
    // Stops at 38 seconds, when the level is won and the score screen is on top, so its buttons
    // are in the dump.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--input",
                           TRAMVALE_TESTS "/solutions/level01.jsonl", "--run-seconds", "38",
                           "--dump-ui", "--data-dir", data}),
              0);
    std::map<std::string, nlohmann::json> byId = UiById(testing::internal::GetCapturedStdout());
    for (const char* star : {"score_star1", "score_star2", "score_star3"})
        EXPECT_TRUE(byId.count(star)) << star;
    EXPECT_EQ(byId["score_title"]["key"], "score.success.stars3");
    // Asserted before the rectangle is read, since the click is aimed with its numbers.
    ASSERT_TRUE(byId.count("score_next"));
    ASSERT_EQ(byId["score_next"]["interactable"], true);
    const nlohmann::json& rect = byId["score_next"]["rect"];
    // The middle of the button: left edge plus half the width. A button at x 100 that is 200 wide
    // is clicked at x 200.
    double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    double y = rect[1].get<double>() + rect[3].get<double>() / 2;

    // The script for the second run is the stored solution with one click added at its end.
    fs::path script = folder / "next.jsonl", report = folder / "next.json";
    {
        // The inner block closes both files, so the script is completely on disk before the game
        // reads it.
        std::ifstream solution(TRAMVALE_TESTS "/solutions/level01.jsonl");
        std::ofstream out(script);
        out << solution.rdbuf();
        // The press comes at 38.0 s, the moment the dump was taken, and the release 0.1 s later.
        // The space is "screen", because the dumped rectangle is in screen coordinates.
        for (const char* type : {"down", "up"})
            out << nlohmann::json{{"t", std::string(type) == "down" ? 38.0 : 38.1},
                                  {"type", type},
                                  {"x", x},
                                  {"y", y},
                                  {"space", "screen"}}
                       .dump()
                << "\n";
    }
    // The second run has to begin with the same empty save as the first, so that it reaches the
    // same score screen at the same time.
    fs::remove_all(data);
    // The click's transition covers, loads and uncovers in about 3 s.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--input", script.string(),
                           "--run-seconds", "43", "--report", report.string(), "--data-dir", data}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    // The goal is read from the level's own file, so the test follows changes to that level.
    nlohmann::json level2 =
        nlohmann::json::parse(std::ifstream(TRAMVALE_ASSETS "/levels/level02.json"));
    EXPECT_EQ(r["goal"], level2["timed"]["goal"]) << "level 2 is played";
    EXPECT_EQ(r["scene"], "Level02");
    EXPECT_EQ(r["levelActive"], true);
}

TEST_F(CommandLineTest, TheStoredSolutionWinsLevelOneWithThreeStarsAndTheyAreKept) {
    fs::path report = folder / "solution.json";
    std::string data = (folder / "data").string();
    // No --run-seconds is given: the run ends by itself after the level does.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--input",
                           TRAMVALE_TESTS "/solutions/level01.jsonl", "--report", report.string(),
                           "--data-dir", data}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["result"], "Success");
    EXPECT_EQ(r["stars"], 3);
    EXPECT_EQ(r["score"], r["goal"]);
    // The same level and the same save with no input at all, so this run must lose and has three
    // stars to damage.
    ASSERT_EQ(RunTramvale(
                  {"--headless", "--level", "1", "--report", report.string(), "--data-dir", data}),
              0);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(report))["result"], "Timeout")
        << "a careless run loses";

    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
    nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_EQ(save["cloud"]["level1"]["value"], 3) << "a lost run takes no stars away";
    // The stored policy is the rule that keeps the better result when a lower one arrives.
    EXPECT_EQ(save["cloud"]["level1"]["policy"], "Highest");
    EXPECT_EQ(save["local"]["lastPlayedLevel"]["value"], 1);
    EXPECT_EQ(save["local"]["lastPlayedLevel"]["type"], "int");
}

// The stand-in player with seed 3 collects 44 passengers on level 2 before its crash,
// seed 2 none: the lower run leaves the best alone, and the mode is not kept.
TEST_F(CommandLineTest, AnEndlessRunEndsAtItsCrashAndKeepsTheBestScore) {
    fs::path report = folder / "endless.json";
    std::string data = (folder / "data").string();
    // Plays one endless run with the given seed. All runs use one data folder, so each meets the
    // best score left by those before it.
    auto run = [&](const char* bot) {
        EXPECT_EQ(RunTramvale({"--headless", "--level", "2", "--mode", "endless", "--bot", bot,
                               "--report", report.string(), "--data-dir", data}),
                  0);
        return nlohmann::json::parse(std::ifstream(report));
    };
    // Reads the best score from the save on disk, and on each call also checks that the endless
    // mode was not stored as the player's own.
    auto best = [&] {
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
        nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
        EXPECT_FALSE(save["local"].contains("gameMode")) << "--mode is for this run only";
        return save["cloud"]["Endless-level2"]["value"];
    };
    nlohmann::json r = run("3");
    EXPECT_EQ(r["result"], "Crashed");
    EXPECT_EQ(r["mode"], "endless");
    // Endless runs have neither figure, and the report says so with null, not with zero.
    EXPECT_TRUE(r["timeRemaining"].is_null() && r["goal"].is_null()) << "no timer, no goal";
    ASSERT_GE(r["endlessScore"].get<int>(), 5);
    for (const nlohmann::json& train : r["trains"])
        EXPECT_GT(train["speed"].get<double>(), 2) << "sped up from the start speed of 2";
    // Kept as a plain number, because r is overwritten by the next run.
    int first = r["endlessScore"];
    EXPECT_EQ(best(), first);
    r = run("2");
    EXPECT_LT(r["endlessScore"].get<int>(), first);
    EXPECT_EQ(best(), first);
    // Run without --mode on the same save, so an endless mode that had been kept would show up
    // here.
    EXPECT_EQ(RunTramvale({"--headless", "--level", "2", "--run-seconds", "1", "--report",
                           report.string(), "--data-dir", data}),
              0);
    r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["mode"], "timed");
    // The endless fields are left out of a timed report altogether.
    EXPECT_FALSE(r.contains("endlessScore"));
    EXPECT_FALSE(r["trains"][0].contains("speed"));
}

// The stored tutorial replay plays every lesson, wins the level and presses its score
// screen's next level.
TEST_F(CommandLineTest, TheStoredTutorialReplayEndsInLevelOne) {
    fs::path report = folder / "tutorial.json";
    std::string data = (folder / "data").string();
    // Replays the same input from its beginning and reports where it stands after the given number
    // of seconds. It asks for endless mode each time, to show that the tutorial does not take it.
    auto at = [&](const char* seconds) {
        EXPECT_EQ(RunTramvale({"--headless", "--tutorial", "--mode", "endless", "--input",
                               TRAMVALE_TESTS "/solutions/tutorial.jsonl", "--run-seconds", seconds,
                               "--report", report.string(), "--data-dir", data}),
                  0);
        return nlohmann::json::parse(std::ifstream(report));
    };
    // Thirty seconds in, the lessons are finished and the level is won, but the next level has not
    // been opened yet.
    nlohmann::json r = at("30");
    EXPECT_EQ(r["scene"], "Tutorial");
    EXPECT_EQ(r["mode"], "timed") << "the tutorial plays timed";
    EXPECT_EQ(r["tutorialStep"], 5);
    EXPECT_EQ(r["result"], "Success");
    EXPECT_EQ(r["score"], r["goal"]);
    // Ten seconds more take in the press on the score screen and the change of scene.
    r = at("40");
    EXPECT_EQ(r["scene"], "Level01");
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
    nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_EQ(save["local"]["tutorial"]["value"], true);
    EXPECT_FALSE(save["local"].contains("gameMode"));
}

// A picture that cannot be kept is refused before the run starts, not after it.
TEST_F(CommandLineTest, AScreenshotIntoAMissingFolderIsRefusedBeforeTheRun) {
    fs::path data = folder / "data";
    testing::internal::CaptureStderr();
    int status = RunTramvale({"--headless", "--data-dir", data.string(), "--screenshot",
                              (folder / "missing" / "shot.png").string()});
    std::string reason = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(reason.find("missing: no such folder"), std::string::npos) << reason;
    // Closing a run writes the log into the data folder, so its absence shows that the game
    // stopped before that.
    EXPECT_FALSE(fs::exists(data / "tramvale_log.txt")) << "the run did not start";
}

// Writes that fail (a full disk; a standard output that is full, closed, or a pipe
// nobody reads) exit 2 with the reason, never 0 and never by a signal.
TEST_F(CommandLineTest, AWriteThatFailsExitsWithStatusTwo) {
    const std::string data = (folder / "data").string();
    // The options shared by the cases that really start a run; the dump options work without them.
    const std::vector<std::string> run = {"--headless", "--data-dir", data};
    // AsItIs leaves standard output alone, for cases whose failing write goes to a named file.
    enum class Out { AsItIs, Full, Closed, Unread };
    struct Case {
        std::vector<std::string> args;
        Out standardOutput;
        const char* reason;
    };
    const std::string level = TRAMVALE_ASSETS "/levels/level01.json";
    // Linux fails every write to /dev/full as a full disk would, and this is the system's text for
    // that error.
    const char* kFull = "No space left on device";
    const Case cases[] = {
        {{"--trace", "/dev/full"}, Out::AsItIs, kFull},
        {{"--record", "/dev/full", "--input", TRAMVALE_TESTS "/scenarios/level01_drag.jsonl",
          "--level", "1", "--run-seconds", "7"},
         Out::AsItIs,
         kFull},
        {{"--report", "/dev/full"}, Out::AsItIs, kFull},
        {{"--screenshot", "/dev/full"}, Out::AsItIs, kFull},
        {{"--report", "-"}, Out::Full, kFull},
        {{"--level-file", level, "--dump-tracks"}, Out::Full, kFull},
        {{"--dump-save", "--data-dir", data}, Out::Full, kFull},
        {{"--report", "-"}, Out::Closed, "Bad file descriptor"},
        {{"--dump-save", "--data-dir", data}, Out::Unread, "Broken pipe"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Holds args by reference, so it sees the options added since it was defined.
        auto given = [&args](const char* option) {
            return std::find(args.begin(), args.end(), std::string(option)) != args.end();
        };
        // The two dump requests print and exit, so they get neither the run options nor a length.
        if (!given("--dump-tracks") && !given("--dump-save")) {
            args.insert(args.begin(), run.begin(), run.end());
            if (!given("--run-seconds")) args.insert(args.end(), {"--run-seconds", "0.2"});
        }
        // Flushed before the descriptor changes hands, so text the test has buffered does not end
        // up in the redirected output.
        std::fflush(stdout);
        // A duplicate of the real standard output, needed to put it back after the case.
        int saved = ::dup(1);
        // The reading end is closed straight away, so a write to the other end fails as a broken
        // pipe. A game that left the signal at its default would be killed by it, and the test
        // process too.
        int unread[2];
        ASSERT_EQ(::pipe(unread), 0);
        ::close(unread[0]);
        int full = ::open("/dev/full", O_WRONLY);
        if (c.standardOutput == Out::Full) ::dup2(full, 1);
        // Closed for writing (a closed descriptor would be taken by the next file opened).
        int readOnly = ::open("/dev/null", O_RDONLY);
        // Descriptor 1 stays occupied but was opened for reading only, so each write to it gives
        // "Bad file descriptor".
        if (c.standardOutput == Out::Closed) ::dup2(readOnly, 1);
        if (c.standardOutput == Out::Unread) ::dup2(unread[1], 1);
        // Only stderr is captured through gtest; standard output is being redirected by hand here.
        testing::internal::CaptureStderr();
        int status = RunTramvale(args);
        std::string reason = testing::internal::GetCapturedStderr();
        // The leftovers are pushed out and the error mark is cleared, so that the failure of this
        // case does not stick to stdout in the next one.
        std::fflush(stdout);
        std::clearerr(stdout);
        ::dup2(saved, 1);
        ::close(saved);
        ::close(full);
        ::close(readOnly);
        ::close(unread[1]);
        // The last two arguments name the case in the message, so each list must hold at least
        // two.
        EXPECT_EQ(status, 2) << args[args.size() - 2] << " " << args.back() << ": " << reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << reason;
    }
}

// Outputs the player names that are not regular files are written to, never replaced;
// and a link planted where a temporary file would go is never followed.
TEST_F(CommandLineTest, WritesDamageNothingStandingAtTheirPaths) {
    fs::path fifo = folder / "report.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening without blocking succeeds before there is a writer. With a reader in place, the
    // game's own opening of the pipe does not wait either.
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::path data = folder / "data", victim = folder / "victim.txt";
    fs::create_directories(data);
    std::ofstream(victim) << "keep me";
    // The link sits at the log's name with ".tmp" added and points at the victim file, so writing
    // through it would overwrite the text checked below.
    fs::create_symlink(victim, data / "tramvale_log.txt.tmp");
    ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "0.2", "--report", fifo.string(),
                           "--data-dir", data.string()}),
              0);
    // Nobody reads until the run is over, so the report must fit into the pipe's buffer, which by
    // default holds 64 KiB on Linux, the size of this string.
    std::string received(65536, '\0');
    ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    // A failed or empty read leaves an empty string, which does not parse and so fails the check
    // on the report.
    received.resize(n > 0 ? static_cast<size_t>(n) : 0);
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo) << "the pipe is still a pipe";
    // With exceptions switched off, parse returns a discarded value for bad JSON, so the received
    // text can be shown.
    EXPECT_FALSE(nlohmann::json::parse(received, nullptr, false).is_discarded()) << received;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(victim).rdbuf()), {}),
              "keep me");
    EXPECT_TRUE(fs::is_regular_file(data / "tramvale_log.txt"));
}

// A folder, a FIFO or an endless device where a file is expected: refused at once with
// one line, never waited on, read for ever or played as nothing.
TEST_F(CommandLineTest, WhereAFileIsExpectedOnlyARegularFileIsRead) {
    // Nobody ever writes to this pipe, so a game that opened it in the ordinary way would hang the
    // test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const std::string& path :
         {folder.string(), (folder / "fifo").string(), std::string("/dev/zero")}) {
        // The three ways a file is read: a level to play, a level to dump and an input script.
        // Each is tried with each of the paths.
        const std::vector<std::vector<std::string>> cases = {
            {"--headless", "--level-file", path},
            {"--level-file", path, "--dump-tracks"},
            {"--headless", "--run-seconds", "1", "--input", path},
        };
        for (const auto& args : cases) {
            testing::internal::CaptureStderr();
            int status = RunTramvale(args);
            std::string reason = testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, 2) << args[1] << " " << path;
            // The message must give the path as it was typed, directly followed by the reason.
            EXPECT_NE(reason.find(path + ": not a regular file"), std::string::npos) << reason;
            EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << reason;
        }
    }
}

// The log is JSON: a data folder whose name is not UTF-8 is written with the bad bytes
// replaced, not thrown on at exit.
TEST_F(CommandLineTest, ADataFolderNamedInBytesThatAreNotUtf8KeepsItsLog) {
    // The bytes FF and FE never occur in UTF-8, so this name cannot be put into JSON unchanged.
    fs::path data = folder / "data-\xff\xfe";
    fs::create_directories(data);
    std::ofstream(data / "save.db") << "not a database";  // moved aside, with a warning
    testing::internal::CaptureStderr();
    int status = RunTramvale({"--headless", "--run-seconds", "0.1", "--data-dir", data.string()});
    std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << echoed;
    std::ifstream in(data / "tramvale_log.txt");
    // Parsed without exceptions, so a broken log fails the assertion below with no throw.
    nlohmann::json log = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(log.is_discarded());
    // Each bad byte becomes one replacement character, so two are expected after the dash.
    EXPECT_NE(log.dump().find("data-\ufffd\ufffd"), std::string::npos) << log.dump();
}

// --dump-save only reads: a save it cannot open is an error (exit 2), not an empty
// dump; what it prints is JSON whatever the file holds; it never makes a save.
TEST_F(CommandLineTest, DumpSaveReadsOnlyAndPrintsJsonOrFails) {
    // The printed piece is looked for in stdout when the expected status is 0 and in stderr
    // otherwise.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        int status;
        const char* printed;  // a piece of the dump, or of the reason on stderr
    };
    const Case cases[] = {
        {"a folder where the save belongs",
         [](const fs::path& data) { fs::create_directories(data / "save.db"); }, 2,
         "tramvale: --dump-save: "},
        {"garbage where the save belongs",
         [](const fs::path& data) { std::ofstream(data / "save.db") << "not a database"; }, 2,
         "save.db: "},
        {"a stored value that is not JSON, under a key that is not UTF-8",
         [](const fs::path& data) {
             // Written through the save database itself, so the file is sound and only the key and
             // the value are bad. The dump has to show such a value as quoted text.
             std::string warning, error;
             auto database = engine::SaveDatabase::Open(data / "save.db", warning, error);
             database->PutLocal("bad\xff", {"int", "{oops"});
         },
         0, "\"{oops\""},
        {"no save yet", [](const fs::path&) {}, 0, "\"local\": {}"},
    };
    for (const Case& c : cases) {
        fs::path data = folder / c.what;
        fs::create_directories(data);
        c.prepare(data);
        // Lists the folder by name. A name with a dash is left out unless it contains "corrupt",
        // so a save that was moved aside would still be noticed.
        auto entries = [&data] {
            std::vector<std::string> names;
            // SQLite's own side files (-wal, -shm) aside.
            for (const auto& e : fs::directory_iterator(data))
                if (e.path().filename().string().find("-") == std::string::npos ||
                    e.path().filename().string().find("corrupt") != std::string::npos)
                    names.push_back(e.path().filename());
            // Directory order is not fixed, so the names are sorted before the lists are compared.
            std::sort(names.begin(), names.end());
            return names;
        };
        // Taken after the case has been prepared, so any difference later comes from the dump.
        std::vector<std::string> before = entries();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = RunTramvale({"--dump-save", "--data-dir", data.string()});
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.what << ": " << err;
        EXPECT_NE((c.status == 0 ? out : err).find(c.printed), std::string::npos)
            << c.what << ": " << out << err;
        if (c.status == 0) {
            EXPECT_FALSE(nlohmann::json::parse(out, nullptr, false).is_discarded()) << out;
        } else {
            // On failure nothing at all may reach stdout, so a tool cannot take half a dump for a
            // whole one.
            EXPECT_EQ(out, "") << c.what;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
        EXPECT_EQ(entries(), before) << c.what << ": nothing is made or moved aside";
    }
}

// Trying a level file changes none of the player's progress; given a slot with --level,
// its run counts as that level's.
TEST_F(CommandLineTest, ALevelFileKeepsRecordsOnlyInTheLevelSlotItIsGiven) {
    // The key names the one record the run may leave in the cloud part of the save.
    struct Case {
        const char* what;
        std::vector<std::string> slot;
        const char* recordKey;  // empty: nothing kept
    };
    const Case cases[] = {
        {"no slot", {}, ""},
        {"level 2's slot", {"--level", "2"}, "level2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string data = (folder / c.what).string();
        fs::path report = folder / "report.json";
        // Both cases play the file of level 1 with its stored solution, so the run always earns
        // three stars and only the slot differs.
        std::vector<std::string> args = {"--headless",
                                         "--level-file",
                                         TRAMVALE_ASSETS "/levels/level01.json",
                                         "--input",
                                         TRAMVALE_TESTS "/solutions/level01.jsonl",
                                         "--report",
                                         report.string(),
                                         "--data-dir",
                                         data};
        args.insert(args.end(), c.slot.begin(), c.slot.end());
        testing::internal::CaptureStderr();
        int status = RunTramvale(args);
        std::string reason = testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0) << reason;
        EXPECT_EQ(nlohmann::json::parse(std::ifstream(report))["stars"], 3);

        testing::internal::CaptureStdout();
        ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
        nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
        // Level 1 is included on purpose: the file played is level 1's, yet its record must stay
        // empty even when slot 2 is given. An absent key counts as 0.
        for (int level = 1; level <= 3; ++level) {
            std::string key = "level" + std::to_string(level);
            EXPECT_EQ(save["cloud"].contains(key) ? save["cloud"][key]["value"].get<int>() : 0,
                      key == c.recordKey ? 3 : 0)
                << key;
        }
        // Without a slot the run must not move the place where the player left off either.
        if (std::string(c.recordKey).empty())
            EXPECT_FALSE(save["local"].contains("lastPlayedLevel")) << save["local"];
        else
            EXPECT_EQ(save["local"]["lastPlayedLevel"]["value"], 2);
    }
}

// A windowed run (the dummy video driver) keeps its window in the configuration folder;
// one that asks for its size or fullscreen keeps nothing there.
TEST_F(CommandLineTest, TheWindowIsKeptInTheConfigFolderUnlessTheRunAskedForOne) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before the variable is changed, because the pointer from getenv need not stay valid
    // after setenv.
    const std::string kept = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    const fs::path placement = folder / "config" / "tramvale" / "window.json";
    const std::string data = (folder / "data").string();
    // These runs come before the plain one, since the file must not exist yet for its absence to
    // mean anything.
    for (const char* asked : {"--size", "--fullscreen"}) {
        std::vector<std::string> args = {"--data-dir",    data,  "--accept-privacy",
                                         "--run-seconds", "0.2", asked};
        // Only --size takes a value; --fullscreen stands alone.
        if (std::string(asked) == "--size") args.push_back("800x600");
        EXPECT_EQ(RunTramvale(args), 0) << asked;
        EXPECT_FALSE(fs::exists(placement)) << asked;
    }
    // The same run without a window request, which is the one that should write the file.
    EXPECT_EQ(RunTramvale({"--data-dir", data, "--accept-privacy", "--run-seconds", "0.2"}), 0);
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    std::ifstream in(placement);
    ASSERT_TRUE(in) << placement;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object());
    // The fallbacks are values that fail: an absent "fullscreen" would read as true, and an absent
    // "width" as 0, below the 64 demanded.
    EXPECT_EQ(json.value("fullscreen", true), false) << json.dump();
    EXPECT_GE(json.value("width", 0), 64) << json.dump();
}

TEST_F(CommandLineTest, HelpAndVersionExitCleanly) {
    for (const char* flag : {"--help", "--version"}) {
        testing::internal::CaptureStdout();
        // Either flag is enough by itself: no level, data folder or length is needed.
        EXPECT_EQ(RunTramvale({flag}), 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("tramvale"), std::string::npos);
    }
}

}  // namespace
