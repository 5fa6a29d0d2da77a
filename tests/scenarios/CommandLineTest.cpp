// The tramvale command line, as tools and checks drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/launch/GameSession.h"

namespace {

namespace fs = std::filesystem;

int RunTramvale(std::vector<std::string> args) {
    args.insert(args.begin(), "tramvale");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return game::GameSession::Main(static_cast<int>(argv.size()), argv.data());
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tramvale-cli-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(CommandLineTest, AHeadlessRunStopsOnTimeAndReports) {
    fs::path report = folder / "report.json";
    ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "2", "--report", report.string(),
                           "--data-dir", (folder / "data").string()}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_NEAR(r["simSeconds"].get<double>(), 2.0, 1.0 / 60);
    EXPECT_NEAR(r["frames"].get<int>(), 120, 1);
    EXPECT_TRUE(r["result"].is_null());
    EXPECT_TRUE(fs::exists(folder / "data" / "tramvale_log.txt")) << "closing writes the log";
}

TEST_F(CommandLineTest, BadOrUnfinishedRequestsExitWithStatusTwo) {
    fs::path aFile = folder / "file";
    std::ofstream(aFile) << "x";
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--headless", "--run-seconds", "soon"},
        {"--headless", "--size", "800by600"},
        {"--headless", "--level", "31"},
        {"--headless", "--level", "1", "--tutorial"},
        {"--headless", "--level-file", (folder / "missing.json").string()},
        {"--headless", "--mode", "endless"},
        {"--headless", "--input", (folder / "none.jsonl").string()},
        {"--headless", "--dump-tracks"},
        {"--headless", "--data-dir", (aFile / "sub").string()},
        {"--headless", "--run-seconds", "0", "--report", (folder / "missing" / "r.json").string()},
    };
    for (const auto& args : cases) {
        testing::internal::CaptureStderr();
        int status = RunTramvale(args);
        std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << args.back();
        EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << "one line: " << reason;
    }
}

TEST_F(CommandLineTest, DumpTracksPrintsEveryTrackOfALevelFile) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--headless", "--level-file", TRAMVALE_ASSETS "/levels/level01.json",
                           "--dump-tracks"}),
              0);
    nlohmann::json dump = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    ASSERT_EQ(dump["tracks"].size(), 2u);
    EXPECT_EQ(dump["tracks"][0]["id"], "A");
    EXPECT_GT(dump["tracks"][0]["points"].size(), 100u);
    EXPECT_NEAR(dump["tracks"][0]["points"][0][0].get<double>(), -13, 1e-3);

    fs::path broken = folder / "broken.json";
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
    testing::internal::CaptureStderr();
    int status = RunTramvale({"--headless", "--level", "1", "--run-seconds", "13", "--input",
                              TRAMVALE_TESTS "/scenarios/level01_drag.jsonl", "--record",
                              record.string(), "--report", first.string()});
    std::string reason = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << reason;
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--run-seconds", "13", "--input",
                           record.string(), "--report", second.string()}),
              0);
    nlohmann::json a = nlohmann::json::parse(std::ifstream(first));
    nlohmann::json b = nlohmann::json::parse(std::ifstream(second));
    EXPECT_EQ(a["trains"], b["trains"]);
    EXPECT_EQ(a["trains"][0]["track"], "B") << "the drag re-routed the red train";

    std::ofstream(folder / "bad.jsonl") << R"({"t": 1, "type": "hover", "x": 0, "y": 0})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTramvale({"--headless", "--input", (folder / "bad.jsonl").string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 1: type"), std::string::npos);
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
    EXPECT_EQ(a, b);
    std::ifstream in(record);
    int downs = 0;
    for (std::string line; std::getline(in, line);)
        downs += line.find("\"down\"") != std::string::npos;
    EXPECT_GE(downs, 10) << "the stand-in player taps and drags every second or two";
}

TEST_F(CommandLineTest, TheStoredSolutionWinsLevelOneWithThreeStarsAndTheyAreKept) {
    fs::path report = folder / "solution.json";
    std::string data = (folder / "data").string();
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--input",
                           TRAMVALE_TESTS "/solutions/level01.jsonl", "--report", report.string(),
                           "--data-dir", data}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["result"], "Success");
    EXPECT_EQ(r["stars"], 3);
    EXPECT_EQ(r["score"], r["goal"]);
    ASSERT_EQ(RunTramvale(
                  {"--headless", "--level", "1", "--report", report.string(), "--data-dir", data}),
              0);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(report))["result"], "Timeout")
        << "a careless run loses";

    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
    nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_EQ(save["cloud"]["level1"]["value"], 3) << "a lost run takes no stars away";
    EXPECT_EQ(save["cloud"]["level1"]["policy"], "Highest");
    EXPECT_EQ(save["local"]["lastPlayedLevel"]["value"], 1);
    EXPECT_EQ(save["local"]["lastPlayedLevel"]["type"], "int");
}

// Trying a level file changes none of the player's progress; given a slot with --level,
// its run counts as that level's.
TEST_F(CommandLineTest, ALevelFileKeepsRecordsOnlyInTheLevelSlotItIsGiven) {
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
        for (int level = 1; level <= 3; ++level) {
            std::string key = "level" + std::to_string(level);
            EXPECT_EQ(save["cloud"].contains(key) ? save["cloud"][key]["value"].get<int>() : 0,
                      key == c.recordKey ? 3 : 0)
                << key;
        }
        if (std::string(c.recordKey).empty())
            EXPECT_FALSE(save["local"].contains("lastPlayedLevel")) << save["local"];
        else
            EXPECT_EQ(save["local"]["lastPlayedLevel"]["value"], 2);
    }
}

TEST_F(CommandLineTest, HelpAndVersionExitCleanly) {
    for (const char* flag : {"--help", "--version"}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunTramvale({flag}), 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("tramvale"), std::string::npos);
    }
}

}  // namespace
