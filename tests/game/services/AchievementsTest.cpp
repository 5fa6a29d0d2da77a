// Achievements: the watchers' counters across real level ends, the exact streak steps,
// the star levels and the gathered cloud upload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/services/AchievementSaver.h"
#include "game/services/AchievementsManager.h"
#include "game/services/LevelCompletedAchievementWatcher.h"
#include "game/services/LocalGameService.h"
#include "game/services/PassengerCollectedAchievementWatcher.h"
#include "game/services/PerfectWinStreakAchievementWatcher.h"
#include "game/services/SDKManager.h"
#include "game/services/TrainCrashAchievementWatcher.h"
#include "game/vehicles/Train.h"
#include "support/ServiceFixture.h"
#include "support/TestLevels.h"

namespace {

using game::AchievementsManager;
using game::LevelResult;
using game::MergePolicy;
using game::SaveManager;
using Ids = std::vector<std::string>;

// Plays level scenes against the local game service, with its cloud folder inside the test's own
// folder, and gathers the ids of newly unlocked achievements in the order they arrive.
class AchievementsTest : public testing_support::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Open();
    }
    // A quit and a new start: what was saved stays, while the services are set up again and the
    // list of unlocked ids begins empty. Values saved just before it are what the next watchers
    // start from.
    void Reopen() {
        Restart();
        Open();
    }
    void Open() {
        game::GameLayers::ConfigurePhysics();
        game::SDKManager::SetCloudFolder(folder / "cloud");
        // SaveManager is given the cloud-loaded event before the service signs in, so the load
        // that follows the sign-in finds it listening.
        SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
        game::SDKManager::InitializeGameService(true);
        // The sign-in's cloud load lands before the test begins.
        static_cast<game::LocalGameService*>(game::SDKManager::Service())->Flush();
        // Flush finishes the service's pending work, and the frame then delivers the result on the
        // main thread. The star records are read after that, with the cloud's values already in.
        Frame();
        game::TimedModeLevelSave::Initialize();
        // Emptied on each Open, so a check after Reopen names just what was unlocked since then.
        unlocked.clear();
        game::SDKManager::Service()->OnAchievementUnlocked.Subscribe(
            [this](const std::string& id) { unlocked.push_back(id); });
    }
    static void AddWatchers() {
        engine::SceneObject& watchers = engine::SceneObject::Create("Achievements");
        watchers.AddComponent<game::PassengerCollectedAchievementWatcher>();
        watchers.AddComponent<game::TrainCrashAchievementWatcher>();
        watchers.AddComponent<game::PerfectWinStreakAchievementWatcher>();
        watchers.AddComponent<game::LevelCompletedAchievementWatcher>();
        watchers.AddComponent<game::AchievementSaver>();
    }
    // A level of a `goal` and 2 s, played with `boarded` passengers to its
    // end; every level scene brings its own copy of the watchers, as the game's do.
    LevelResult Play(int boarded, int goal = 10) {
        // The scene number alternates between 51 and 50, so two plays in a row differ in it.
        LoadScene(50 + (++levels % 2), [goal](engine::Scene&) {
            AddWatchers();
            game::LevelSceneBuilder::Build(testing_support::ThreeTracks(5, 2, goal));
        });
        Frame();
        // The branch follows the manager the scene really has, not the mode that was asked for.
        if (auto* endless = game::EndlessModeLevelManager::Instance()) {
            // An endless run scores its passengers and ends at its first crash.
            for (int i = 0; i < boarded; ++i) endless->PassengerBoarded();
            // Gives the spawner time to bring out a train, because the crash reported below needs
            // one.
            Frames(60);
            auto& trains = game::TrainSpawner::Instance()->Spawned();
            if (!trains.empty()) game::LevelManager::Instance()->VehicleCrashed(*trains.front());
            Frame();
        } else {
            for (int i = 0; i < boarded; ++i) game::TimedModeProgressManager::PassengerBoarded();
            // 180 frames, counted as 3 s at 60 a second, outlast the 2 s level. The passengers
            // were boarded beforehand, so the result is decided when the time runs out.
            Frames(60 * 3);
        }
        // Reads the result directly, so the level must have ended by now.
        return *game::LevelManager::Instance()->Result();
    }
    // Looked up afresh on each call, because a new level scene brings new watchers and a pointer
    // kept from the scene before would no longer be the active one.
    static auto* Streak() { return game::PerfectWinStreakAchievementWatcher::ActiveInstance(); }

    Ids unlocked;
    int levels = 0;
};

TEST_F(AchievementsTest, ThreePerfectWinsUnlockTheStreakAndALesserWinResetsIt) {
    // 10 passengers of a goal of 10 is a perfect win, so two plays bring the streak to 2, one
    // short of the first step.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Play(10), LevelResult::Success);
    EXPECT_EQ(Streak()->CurrentWinStreak(), 2);
    EXPECT_TRUE(unlocked.empty());
    Play(10);
    EXPECT_EQ(unlocked, Ids{"WinStreak1"});
    ASSERT_EQ(Play(8), LevelResult::Success) << "80 %: two stars at the end of time";
    EXPECT_EQ(Streak()->CurrentWinStreak(), 0);
    // Under the policy that keeps the higher value the stored 3 would win over this 0, and the
    // streak would be back after a restart.
    EXPECT_EQ(SaveManager::Load("winStreak", MergePolicy::Latest), 0) << "stored as Latest";
    EXPECT_EQ(unlocked, Ids{"WinStreak1"});
    // 10 + 10 + 10 + 8 = 38: the imperfect win resets the streak but its passengers still count.
    EXPECT_EQ(
        game::PassengerCollectedAchievementWatcher::ActiveInstance()->TotalPassengerCollected(),
        38);
}

TEST_F(AchievementsTest, TheStreakReportsOnlyAtItsExactSteps) {
    struct Case {
        int stored;
        Ids expected;
    };
    // One perfect win is added to the stored streak: 9 becomes 10 and unlocks WinStreak3, 10
    // becomes 11 and unlocks nothing new, 4 becomes 5 and unlocks WinStreak2.
    for (const Case& c : {Case{9, {"WinStreak3"}}, Case{10, {}}, Case{4, {"WinStreak2"}}}) {
        SCOPED_TRACE(c.stored);
        // Latest lets a smaller number replace a larger one; the last case stores 4 over the 11
        // left by the case before. Saved ahead of Reopen so that the new watcher starts from it.
        SaveManager::Save("winStreak", c.stored, MergePolicy::Latest);
        Reopen();
        Play(10);
        EXPECT_EQ(unlocked, c.expected);
        EXPECT_EQ(Streak()->CurrentWinStreak(), c.stored + 1);
    }
}

TEST_F(AchievementsTest, PassengersAddUpAcrossLevelsAndEndlessRunsAddTheirScore) {
    SaveManager::Save("passengerCollected", 95);
    Reopen();
    // 7 passengers of 30 are too few when the time ends. They count all the same: 95 + 7 = 102.
    ASSERT_EQ(Play(7, 30), LevelResult::Timeout);
    auto* passengers = game::PassengerCollectedAchievementWatcher::ActiveInstance();
    EXPECT_EQ(passengers->TotalPassengerCollected(), 102);
    EXPECT_EQ(unlocked, Ids{"CollectPassenger1"});
    EXPECT_EQ(game::TrainCrashAchievementWatcher::ActiveInstance()->TotalTrainCrashed(), 0)
        << "a timeout is no crash";
    EXPECT_EQ(Streak()->CurrentWinStreak(), 0);

    // An endless run: its end counts as a crash, its score comes once from the mode.
    game::GameModeManager::ChangeGameMode(game::GameMode::Endless, false);
    SaveManager::Save("winStreak", 2, MergePolicy::Latest);
    Reopen();
    // Passing false keeps the mode out of the store, so it is chosen again after the restart and
    // before Play loads its scene.
    game::GameModeManager::ChangeGameMode(game::GameMode::Endless, false);
    ASSERT_EQ(Play(900), LevelResult::Success) << "the endless mode delivers a success";
    passengers = game::PassengerCollectedAchievementWatcher::ActiveInstance();
    // 102 + 900 = 1002. Adding both the boardings and the final score would give 1902.
    EXPECT_EQ(passengers->TotalPassengerCollected(), 1002);
    EXPECT_EQ(game::TrainCrashAchievementWatcher::ActiveInstance()->TotalTrainCrashed(), 1);
    EXPECT_EQ(Streak()->CurrentWinStreak(), 2) << "the endless mode leaves the streak alone";
    EXPECT_EQ(unlocked, (Ids{"CollectPassenger2", "CrashTrain1"}))
        << "the first collector, reported again, is no news";
}

TEST_F(AchievementsTest, StarLevelsCompleteTheGameByTier) {
    struct Case {
        int levelCount;
        Ids expected;
    };
    // Even levels get 3 stars and odd ones 2, which makes 15 of each.
    for (int level = 0; level < 30; ++level)
        SaveManager::Save(game::LevelSaveCode::GetSaveCodeForTimedMode(level), level % 2 ? 2 : 3);
    for (const Case& c : {Case{30, {"GameCompleted_1Star", "GameCompleted_2Star"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.levelCount);
        Reopen();
        // Empties the stored list of unlocked ids for both rounds. Otherwise the second round
        // could stay silent because the first had unlocked them, and not because its LevelCount is
        // 0.
        SaveManager::SaveLocal(game::LocalGameService::kAchievementsKey,
                               std::vector<std::string>{});
        // LevelCount is set while the scene is built, before the first frame runs.
        LoadScene(60, [count = c.levelCount](engine::Scene&) {
            engine::SceneObject::Create("Watcher")
                .AddComponent<game::LevelCompletedAchievementWatcher>()
                .LevelCount = count;
        });
        Frame();
        auto* watcher = game::LevelCompletedAchievementWatcher::ActiveInstance();
        EXPECT_EQ(watcher->OneStarLevels(), 30);
        EXPECT_EQ(watcher->TwoStarLevels(), 30);
        // The counts are cumulative: a level with 3 stars is also in the one-star and two-star
        // counts. 15 is short of the 30 levels, so the third tier stays locked. With a LevelCount
        // of 0 no tier unlocks, although 30 levels have stars.
        EXPECT_EQ(watcher->ThreeStarLevels(), 15);
        EXPECT_EQ(unlocked, c.expected);
    }
}

// Counts the uploads the store asks for.
struct CountingCloud : game::CloudSave {
    // Stands in for a signed-in player, so that the store has somewhere to upload to.
    bool SignedIn() const override { return true; }
    void Upload(game::CloudValues values) override {
        ++uploads;
        // Holds the newest upload alone; the count tells how many there were.
        last = std::move(values);
    }
    int uploads = 0;
    game::CloudValues last;
};

TEST_F(AchievementsTest, CountersChangedTogetherGoUpOnceAfterTheDelayEvenWhilePaused) {
    CountingCloud cloud;
    SaveManager::UseCloud(&cloud);
    SaveManager::Save("winStreak", 2, MergePolicy::Latest);  // uploads at once
    // The save above has already uploaded once, and the test is about what follows.
    cloud.uploads = 0;
    LoadScene(50, [](engine::Scene&) {
        AddWatchers();
        game::LevelSceneBuilder::Build(testing_support::ThreeTracks(5, 60, 10));
    });
    Frame();
    // Raised by hand, as the level lasts 60 s and will not end by itself here. One crash changes
    // two counters: trainCrashed goes from 0 to 1 and winStreak from 2 to 0.
    game::LevelManager::OnLevelOverPersistent().Raise(LevelResult::Crashed);
    EXPECT_TRUE(game::AchievementSaver::SaveRequested());
    // Scaled time now stands still, so the delay has to run on real time or the upload would not
    // come while paused.
    engine::Time::SetTimeScale(0);  // a paused score screen
    Frames(30);
    EXPECT_EQ(cloud.uploads, 0);
    // 70 frames in total: the delay ends somewhere after the 30th, and both counters go up in a
    // single upload.
    Frames(40);
    EXPECT_EQ(cloud.uploads, 1);
    EXPECT_EQ(cloud.last.at("trainCrashed").value, 1);
    EXPECT_EQ(cloud.last.at("winStreak").value, 0);
    EXPECT_FALSE(game::AchievementSaver::SaveRequested());
    // The stub lives on this function's stack, so the store must let go of its address before the
    // test returns.
    SaveManager::UseCloud(nullptr);
}

TEST_F(AchievementsTest, ReportsMadeSignedOutAreLostButTheCountersReportAfterSignIn) {
    game::SDKManager::Service()->SignOut();
    // Stored while signed out; the crash below makes it 10, enough for both crash achievements,
    // yet nothing can be unlocked without a sign-in.
    SaveManager::Save("trainCrashed", 9);
    LoadScene(60, [](engine::Scene&) { AddWatchers(); });
    Frame();
    game::LevelManager::OnLevelOverPersistent().Raise(LevelResult::Crashed);
    EXPECT_EQ(game::TrainCrashAchievementWatcher::ActiveInstance()->TotalTrainCrashed(), 10);
    EXPECT_TRUE(unlocked.empty());
    game::SDKManager::Service()->SignIn(true);
    static_cast<game::LocalGameService*>(game::SDKManager::Service())->Flush();
    Frame();  // the cloud load arrives on the main thread and the watchers check again
    // The reports made while signed out are not queued. Both ids come from the watcher comparing
    // its total of 10 again after the load.
    EXPECT_EQ(unlocked, (Ids{"CrashTrain1", "CrashTrain2"}));
    EXPECT_TRUE(game::SDKManager::Service()->AchievementUnlocked("CrashTrain2"));
}

TEST(AchievementListTest, EveryAchievementHasItsTexts) {
    // An ASSERT, so that a shorter list stops the test before index 9 is read.
    ASSERT_EQ(AchievementsManager::All().size(), 12u);
    EXPECT_STREQ(AchievementsManager::All()[9].id, AchievementsManager::kGameCompleted1Star);
    // The text key is built around the id: achievement, the id, then name. EXPECT_STREQ compares
    // the characters, not the pointers.
    EXPECT_STREQ(AchievementsManager::All()[9].name, "achievement.GameCompleted_1Star.name");
}

}  // namespace
