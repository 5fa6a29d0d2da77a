// Level analytics played on real levels headless: what reaches analytics.jsonl and the
// upload server depends on the player's answer to the privacy notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/save/SaveManager.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/services/Analytics.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/SDKManager.h"
#include "game/vehicles/Train.h"
#include "support/LoopbackServer.h"
#include "support/ServiceFixture.h"
#include "support/TestLevels.h"

namespace {

using game::SDKManager;
using nlohmann::json;
using testing_support::LoopbackServer;

// Withdrawn starts out exactly as Accepted; the test itself takes the consent back after the first
// level.
enum class Answer { None, Accepted, Declined, Withdrawn };

class AnalyticsTest : public testing_support::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    // None makes no call at all and leaves the notice unanswered, which must record as little as a
    // refusal.
    static void Give(Answer answer) {
        if (answer == Answer::Accepted || answer == Answer::Withdrawn)
            SDKManager::PrivacyPolicyOptIn();
        if (answer == Answer::Declined) SDKManager::PrivacyPolicyOptOut();
    }
    // Plays shipped level `n` to its goal, over a second of play.
    void WinLevel(int n) {
        // Levels are numbered from 1 here and from 0 in the scene loader, hence the n - 1.
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(n - 1));
        Frames(60);
        // The goal is read from the running level, so this keeps working when a level's goal
        // changes. Boarding exactly that many passengers wins, and the last frame lets the win be
        // reported.
        int goal = game::TimedModeProgressManager::Instance()->ScoreNeeded();
        for (int i = 0; i < goal; ++i) game::TimedModeProgressManager::PassengerBoarded();
        Frame();
    }
    static std::vector<std::string> Names(const std::vector<json>& lines) {
        std::vector<std::string> names;
        for (const json& line : lines) names.push_back(line["event"]);
        return names;
    }
};

// The number of lines is what the first won level leaves: a start and a completion, or nothing.
struct ConsentCase {
    Answer answer;
    size_t lines;
};

TEST_F(AnalyticsTest, OnlyAnAcceptedNoticeLetsLevelEventsBeRecorded) {
    for (ConsentCase c : {ConsentCase{Answer::None, 0}, ConsentCase{Answer::Accepted, 2},
                          ConsentCase{Answer::Declined, 0}, ConsentCase{Answer::Withdrawn, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The data folder is emptied and the game restarted for each case, so neither an answer
        // nor a recorded line carries over. The scenes are registered again after the restart.
        std::filesystem::remove_all(folder / "data");
        Restart();
        game::SceneTable::RegisterAll();
        Give(c.answer);
        WinLevel(1);
        std::vector<json> lines = AnalyticsLines();
        // Stops the test on a wrong count, because the lines are indexed below.
        ASSERT_EQ(lines.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(lines[0], json::parse(R"({"event":"started_level_1","parameters":{}})"));
            EXPECT_EQ(lines[1]["event"], "completed_level_1");
            const json& p = lines[1]["parameters"];
            EXPECT_EQ(p["Star Gained"], 3);
            // WinLevel plays 60 frames before it scores, which is one second at 60 frames a
            // second.
            EXPECT_NEAR(p["Time Taken"].get<double>(), 1.0, 0.05);
            EXPECT_EQ(p["Number Of Tries"], 1);
            // Exactly three parameters, so nothing further can slip into the event unnoticed.
            EXPECT_EQ(p.size(), 3u);
        }
        if (c.answer == Answer::Withdrawn) {
            // The second level would add two more lines if consent still held; the count has to
            // stay at 2.
            SDKManager::SetDataCollectionAllowed(false);
            WinLevel(2);
            EXPECT_EQ(AnalyticsLines().size(), 2u) << "nothing after the withdrawal";
        }
        // The tries table counts whatever the answer: it never leaves the machine.
        EXPECT_EQ(game::LevelAnalytics::LevelTriesDictionary()[1], 1);
    }
}

TEST_F(AnalyticsTest, TriesCountEveryStartAndACrashTellsItsReason) {
    Give(Answer::Accepted);
    // Level 3 twice: left once, then lost on time with 80 % of a short goal.
    LoadScene(game::SceneLoader::FromLevelToScene(2), [](engine::Scene&) {
        game::LevelSceneBuilder::Build(testing_support::ThreeTracks(2, 8, 10));
    });
    // Leaving after ten frames counts as a try but sends no event for the end, so two starts stand
    // in a row in the list below.
    Frames(10);
    LoadScene(game::SceneLoader::FromLevelToScene(2), [](engine::Scene&) {
        game::LevelSceneBuilder::Build(testing_support::ThreeTracks(2, 8, 10));
    });
    Frame();
    for (int i = 0; i < 8; ++i) game::TimedModeProgressManager::PassengerBoarded();
    // Nine seconds run past the allowance of eight. With 8 of 10 passengers the level then ends as
    // a success with two stars.
    Frames(60 * 9);
    ASSERT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::Success);
    // Shipped level 2, and its first train crashes.
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(1));
    Frames(2);
    auto& trains = game::TrainSpawner::Instance()->Spawned();
    ASSERT_FALSE(trains.empty());
    // The crash is reported to the level directly, so the test needs no real collision.
    game::LevelManager::Instance()->VehicleCrashed(*trains.front());
    Frame();

    std::vector<json> lines = AnalyticsLines();
    EXPECT_EQ(Names(lines),
              (std::vector<std::string>{"started_level_3", "started_level_3", "completed_level_3",
                                        "started_level_2", "failed_level_2"}));
    ASSERT_EQ(lines.size(), 5u);
    const json& won = lines[2]["parameters"];
    EXPECT_EQ(won["Star Gained"], 2);
    EXPECT_NEAR(won["Time Taken"].get<double>(), 8.0, 0.02) << "the whole allowance";
    EXPECT_EQ(won["Number Of Tries"], 2);
    // Compared as a whole: a failed level carries its reason and none of the figures a completed
    // one has.
    EXPECT_EQ(lines[4]["parameters"], json::parse(R"({"Failure Reason":"Crashed"})"));
    // Keyed by the same level numbers as the events: one try of level 2 and two of level 3.
    EXPECT_EQ(game::SaveManager::LoadLocal("leveltries", std::map<int, int>{}),
              (std::map<int, int>{{2, 1}, {3, 2}}));
}

TEST_F(AnalyticsTest, ALevelWithoutATimerIsReportedWithNoTime) {
    Give(Answer::Accepted);
    LoadScene(game::SceneLoader::kTutorialIndex, [](engine::Scene&) {
        game::LevelSceneBuilder::Build(testing_support::ThreeTracks(2, 8, 3));
    });
    Frame();
    // Removes the timer from a running level; the following frame lets the removal take effect
    // before the passengers board.
    engine::SceneObject::Destroy(*game::TimedModeLevelTimer::Instance());
    Frame();
    for (int i = 0; i < 3; ++i) game::TimedModeProgressManager::PassengerBoarded();
    Frame();
    std::vector<json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    // The tutorial's scene is reported as level 0, and its time is a plain 0.0 where no timer can
    // supply one.
    EXPECT_EQ(lines[1]["event"], "completed_level_0");
    EXPECT_EQ(lines[1]["parameters"]["Time Taken"], 0.0);
}

// An upload needs both the player's consent and a configured address, so the cases take away one
// of them at a time.
struct UploadCase {
    Answer answer;
    bool configured;
    size_t requests;
};

TEST_F(AnalyticsTest, UploadsReachTheServerOnlyWhenAcceptedAndConfigured) {
    for (UploadCase c :
         {UploadCase{Answer::Accepted, true, 2}, UploadCase{Answer::None, true, 0},
          UploadCase{Answer::Declined, true, 0}, UploadCase{Answer::Accepted, false, 0}}) {
        // Packs both inputs into one number for the failure message: accepted and configured gives
        // 1 * 2 + 1 = 3, accepted without an address gives 2.
        SCOPED_TRACE(static_cast<int>(c.answer) * 2 + c.configured);
        std::filesystem::remove_all(folder / "data");
        Restart();
        game::SceneTable::RegisterAll();
        // A new server for each case, so the bodies counted below belong to this case alone.
        LoopbackServer server({200, "{}"});
        WriteSettings(c.configured ? json{{"analyticsUrl", server.Url("/events")}}
                                   : json::object());
        Give(c.answer);
        WinLevel(1);
        // The requests may still be under way when the level ends, so they are waited for before
        // being counted.
        game::Analytics::WaitForUploads();
        std::vector<std::string> bodies = server.Bodies();
        ASSERT_EQ(bodies.size(), c.requests);
        if (c.requests) {
            EXPECT_NE(bodies[0].find("started_level_1"), std::string::npos);
            EXPECT_NE(bodies[1].find("completed_level_1"), std::string::npos);
        }
        // Empty in every case: the events were either delivered or not queued at all.
        EXPECT_EQ(game::Analytics::Queued(), 0u);
    }
}

TEST_F(AnalyticsTest, AFailingServerIsRetriedAndTheQueueIsCappedAndDroppedOnWithdrawal) {
    LoopbackServer server({500, "{}"});
    WriteSettings({{"analyticsUrl", server.Url("/events")}});
    Give(Answer::Accepted);
    game::Analytics::LevelOpened(1);
    game::Analytics::WaitForUploads();
    // One event against a server that answers 500 is sent kAttempts times in a single round and
    // then stays queued.
    EXPECT_EQ(server.Bodies().size(), static_cast<size_t>(game::Analytics::kAttempts));
    EXPECT_EQ(game::Analytics::Queued(), 1u) << "kept for the next try";
    // Far more events than the queue may hold, so its length must settle at the cap.
    for (int i = 0; i < 700; ++i) game::Analytics::LevelOpened(2);
    EXPECT_EQ(game::Analytics::Queued(), game::Analytics::kQueueCap);
    SDKManager::SetDataCollectionAllowed(false);
    EXPECT_EQ(game::Analytics::Queued(), 0u);
    // One event from the start plus 700 from the loop. The cap and the withdrawal touch the upload
    // queue, not the file.
    EXPECT_EQ(AnalyticsLines().size(), 701u) << "the local file keeps what was recorded";
}

}  // namespace
