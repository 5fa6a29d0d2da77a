/*
 * Exercises the development-time debug reports and the component that collects log records and
 * writes them to a JSON file when the application pauses or loses focus. The fixture points the
 * data folder at a temporary directory and listens to the log, so tests either compare the
 * messages raised or read the written file back. The debug switch and the data folder are static
 * state, which is why tear-down resets both.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/SaveLogsToFile.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using game::GameDebug;

// Empty on purpose: the reports spell out the type name, so renaming this class changes the
// expected messages.
class Station : public engine::Component {};
class Caller : public engine::Component {};

class DiagnosticsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folder, and
        // the removal below clears what an earlier run with the same id may have left.
        folder = fs::temp_directory_path() / ("tramvale-diag-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        engine::Log::OnMessage().Subscribe(
            [this](const engine::LogMessage& m) { logged.push_back(m.message); });
    }
    void TearDown() override {
        GameDebug::SetEnabled(false);
        // The engine goes down while the data folder still points at the temporary directory, so a
        // file written during shutdown lands there and is removed with it.
        EngineFixture::TearDown();
        engine::DataFolder::Reset();
        fs::remove_all(folder);
    }
    // Parsing throws on a missing or broken file, which fails the calling test.
    nlohmann::json ReadLogFile() {
        std::ifstream in(folder / game::SaveLogsToFile::kFileName);
        return nlohmann::json::parse(in);
    }
    fs::path folder;
    std::vector<std::string> logged;
};

TEST_F(DiagnosticsTest, ReportsAreSilentWhenShippedAndNameTheMissingPieceInDevelopment) {
    Caller& caller = SceneObject::Create("Caller").AddComponent<Caller>();
    GameDebug::SetEnabled(false);
    GameDebug::ShowComponentNotFoundError<Station>(&caller);
    GameDebug::Log("development only");
    EXPECT_TRUE(logged.empty());

    GameDebug::SetEnabled(true);
    GameDebug::ShowComponentNotFoundError<Station>(&caller);
    // This report takes no caller, so its message has no second line saying what will not work.
    GameDebug::ShowInstanceNotFoundError<Station>();
    GameDebug::ShowNullReferenceError("Path", &caller);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Station component not found.\n<b>Caller will not work.</b>",
                          "Station instance was not found in the scene.",
                          "Path is null.\n<b>Caller will not work.</b>",
                      }));
}

// The first write holds "first", "second" and the system line, three records, as the one logged
// while disabled is dropped. That write logs a record of its own and "third" follows, so the
// second write holds five: the file gets the whole list again, not just the news.
TEST_F(DiagnosticsTest, LogFileHoldsEveryRecordCollectedWhileEnabled) {
    game::SaveLogsToFile& saver = SceneObject::Create("Logs").AddComponent<game::SaveLogsToFile>();
    engine::Log::Info("first");
    engine::Log::Error("second");
    saver.SetEnabled(false);
    engine::Log::Info("while disabled");
    saver.SetEnabled(true);
    SDL_Log("driver says hello");
    Frame();  // system lines are drained at the end of the frame

    engine->SendApplicationPause(true);
    nlohmann::json firstWrite = ReadLogFile()["logInfoList"];
    engine::Log::Warning("third");
    engine->SendApplicationFocus(false);
    nlohmann::json secondWrite = ReadLogFile()["logInfoList"];

    ASSERT_EQ(firstWrite.size(), 3u);
    EXPECT_EQ(firstWrite[0]["condition"], "first");
    EXPECT_EQ(firstWrite[0]["type"], "Log");
    EXPECT_EQ(firstWrite[0]["stackTrace"], "");
    EXPECT_EQ(firstWrite[1]["type"], "Error");
    // Errors carry a stack trace; the plain record above has an empty one.
    EXPECT_NE(firstWrite[1]["stackTrace"], "");
    EXPECT_EQ(firstWrite[2]["condition"], "LOGCAT: driver says hello");
    ASSERT_EQ(secondWrite.size(), 5u);
    EXPECT_TRUE(secondWrite[3]["condition"].get<std::string>().starts_with("Saved Data to: "))
        << "the first write is on record";
    EXPECT_EQ(secondWrite[4]["type"], "Warning");
    std::string stamp = firstWrite[0]["dateTime"];
    // Only the shape of the stamp is checked, since the time itself changes from run to run: the
    // same length as the sample, with the T right after the ten characters of the date.
    EXPECT_EQ(stamp.size(), std::string("2026-12-23T04:49:36+00:00").size()) << stamp;
    EXPECT_EQ(stamp[10], 'T');
}

// One drain of the system log while enabled, none while disabled, however often it toggles.
TEST_F(DiagnosticsTest, TheSaverDrainsTheSystemLogOnlyWhileEnabled) {
    game::SaveLogsToFile& saver = SceneObject::Create("Logs").AddComponent<game::SaveLogsToFile>();
    Frame();
    // The one routine is the saver's drain of the system log.
    EXPECT_EQ(engine::Routines::Count(), 1u);
    // Several rounds, because a routine left behind by each toggle would show as a count that
    // keeps growing.
    for (int round = 0; round < 3; ++round) {
        saver.SetEnabled(false);
        Frame();
        EXPECT_EQ(engine::Routines::Count(), 0u) << "round " << round;
        saver.SetEnabled(true);
        Frame();
        EXPECT_EQ(engine::Routines::Count(), 1u) << "round " << round;
    }
    SDL_Log("still heard");
    Frame();
    EXPECT_EQ(saver.Collected().logInfoList.back().condition, "LOGCAT: still heard");
}

TEST_F(DiagnosticsTest, AFailedWriteKeepsTheRecordsForTheNextPause) {
    game::SaveLogsToFile& saver = SceneObject::Create("Logs").AddComponent<game::SaveLogsToFile>();
    engine::Log::Info("kept");
    // A directory under the log file's name makes opening that file for writing fail, whatever
    // rights the test runs with. It is empty, so the plain remove below can clear it.
    fs::create_directory(folder / game::SaveLogsToFile::kFileName);  // a folder in the file's way
    EXPECT_FALSE(saver.Save());
    fs::remove(folder / game::SaveLogsToFile::kFileName);
    EXPECT_TRUE(saver.Save());
    nlohmann::json list = ReadLogFile()["logInfoList"];
    // At least three: the kept record and the two that the failed write logged about itself, in
    // that order.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0]["condition"], "kept");
    EXPECT_EQ(list[1]["type"], "Warning") << "the failure itself is on record";
    EXPECT_TRUE(
        list[1]["condition"].get<std::string>().starts_with("Failed To PlayerInfo Data to: "))
        << list[1]["condition"];
    EXPECT_TRUE(list[2]["condition"].get<std::string>().starts_with("Error: "));
}

// The record is logged after the scene change, so it reaches the file only if the saver is still
// there, both collecting and answering the pause.
TEST_F(DiagnosticsTest, TheSaverSurvivesSceneLoads) {
    SceneObject::Create("Logs").AddComponent<game::SaveLogsToFile>();
    LoadScene(1);
    Frame();
    engine::Log::Info("after the load");
    engine->SendApplicationPause(true);
    EXPECT_EQ(ReadLogFile()["logInfoList"].back()["condition"], "after the load");
}

}  // namespace
