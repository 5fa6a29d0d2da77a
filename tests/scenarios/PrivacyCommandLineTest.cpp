// Whole runs of the game with outside services configured: the attribution key, a
// secret, shows up in nothing the game writes, and the remote values are told apart by
// where they came from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/launch/GameSession.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole game inside the test process through GameSession::Main and then inspects what the
// runs leave behind: files, printed text and the bodies sent to a loopback server. Each test
// writes settings.json before its first run, into the config folder that SetUp selects through an
// environment variable. The runs of one test share one data folder, so a later dump reads what an
// earlier run stored.
int RunTramvale(std::vector<std::string> args) {
    args.insert(args.begin(), "tramvale");
    std::vector<const char*> argv;
    // These pointers borrow from the strings in args, so the program name has to go in before this
    // loop; inserting afterwards could move the strings and leave the pointers dangling.
    for (const auto& a : args) argv.push_back(a.c_str());
    return game::GameSession::Main(static_cast<int>(argv.size()), argv.data());
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that can't be opened reads as an
    // empty string, which would pass a "not found" check, so the tests also assert that expected
    // content is there.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs with $XDG_CONFIG_HOME pointing at a folder of the test's own.
class PrivacyCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders. An
        // old folder can still exist under a reused id, hence the removal before creating.
        folder = fs::temp_directory_path() / ("tramvale-privacy-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "config" / "tramvale");
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        savedConfig = config ? config : "";
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }
    void TearDown() override {
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
        fs::remove_all(folder);
    }
    void WriteSettings(const nlohmann::json& settings) {
        std::ofstream(folder / "config" / "tramvale" / "settings.json") << settings.dump();
    }
    fs::path folder;
    std::string savedConfig;
};

TEST_F(PrivacyCommandLineTest, TheAttributionKeyIsInNoFileAFullRunWrites) {
    const std::string canary = "CANARY0KEY1NEVER2WRITTEN3ANYWHER";
    ASSERT_EQ(canary.size(), 32u);
    testing_support::LoopbackServer values({200, R"({"Endless_Max_Speed":9})"});
    testing_support::LoopbackServer uploads({200, "{}"});
    WriteSettings({{"remoteValuesUrl", values.Url("/values.json")},
                   {"analyticsUrl", uploads.Url("/events")},
                   {"attributionKey", canary}});
    std::string data = (folder / "data").string();
    // Capturing starts before the first run and ends after the last, so the text searched below
    // covers all four runs.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Through the notice to the menu, then a level won, traced and reported.
    ASSERT_EQ(
        RunTramvale({"--headless", "--accept-privacy", "--run-seconds", "2", "--data-dir", data}),
        0);
    ASSERT_EQ(RunTramvale({"--headless", "--accept-privacy", "--level", "1", "--input",
                           TRAMVALE_TESTS "/solutions/level01.jsonl", "--data-dir", data,
                           "--report", (folder / "report.json").string(), "--trace",
                           (folder / "trace.jsonl").string(), "--dump-ui"}),
              0);
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
    ASSERT_EQ(RunTramvale({"--dump-remote", "--data-dir", data}), 0);
    std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

    std::string analytics = ReadAll(folder / "data" / "analytics.jsonl");
    // Shows that the win really reached the analytics file; without it, the search for the key
    // could pass on a run that recorded nothing.
    EXPECT_NE(analytics.find("completed_level_1"), std::string::npos) << "the run was recorded";
    EXPECT_NE(ReadAll(folder / "data" / "tramvale_log.txt").size(), 0u);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The settings file is the one place where the test itself put the key, so it is left out
        // of the search.
        if (!entry.is_regular_file() || entry.path().filename() == "settings.json") continue;
        ++files;
        // Looking for the first six characters instead of all 32 also finds a key that was written
        // cut short.
        EXPECT_EQ(ReadAll(entry.path()).find("CANARY"), std::string::npos) << entry.path();
    }
    // Without a count, a walk over a nearly empty folder would pass.
    EXPECT_GE(files, 5) << "save, log, analytics, report, trace at least";
    EXPECT_EQ(printed.find("CANARY"), std::string::npos);
    for (const std::string& body : uploads.Bodies())
        EXPECT_EQ(body.find("CANARY"), std::string::npos);
    EXPECT_NE(printed.find("\"source\": \"fetch\""), std::string::npos) << printed;
}

// A tool's run never answers for the player: the consent of --accept-privacy ends with
// its run, and a plain headless run goes past the notice unanswered.
TEST_F(PrivacyCommandLineTest, ScriptedRunsStoreNoAnswerAndUnansweredRunsRecordNothing) {
    testing_support::LoopbackServer uploads({200, "{}"});
    WriteSettings({{"analyticsUrl", uploads.Url("/events")}});
    std::string data = (folder / "data").string();
    ASSERT_EQ(
        RunTramvale({"--headless", "--accept-privacy", "--run-seconds", "2", "--data-dir", data}),
        0);
    // Uses the data folder of the accepting run before it, so an answer stored there by mistake
    // would show in the save read next.
    ASSERT_EQ(RunTramvale({"--headless", "--run-seconds", "2", "--data-dir", data}), 0);
    // Capturing begins only now because the parser needs the save's JSON alone; output of the two
    // earlier runs would make it throw.
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunTramvale({"--dump-save", "--data-dir", data}), 0);
    nlohmann::json save = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(save["local"].contains("privacyAccepted")) << save["local"].dump();
    // The other test plays this same solution with consent and finds the win recorded, so here a
    // missing analytics file comes from the missing answer and not from an uneventful run.
    ASSERT_EQ(RunTramvale({"--headless", "--level", "1", "--input",
                           TRAMVALE_TESTS "/solutions/level01.jsonl", "--data-dir", data}),
              0);
    EXPECT_FALSE(fs::exists(folder / "data" / "analytics.jsonl"));
    EXPECT_TRUE(uploads.Bodies().empty());
}

}  // namespace
