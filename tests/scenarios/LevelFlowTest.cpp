// Level scenes played headless: spawning, the timer, the goal and the ways a level ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/ui/LevelUI.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/VehicleMovement.h"
#include "support/EngineFixture.h"
#include "support/TestLevels.h"

namespace {

using testing_support::ThreeTracks;

using game::LevelResult;

// Runs whole levels frame by frame without a window and checks when trains appear, how the clock
// and the goal count, and which result a level reports. A test loads a scene, attaches recorders
// to the level's events, then moves time with Frames and raises boardings or crashes itself.
// Recorders can only be attached once Play has loaded the scene and run its first frame, so they
// miss the first train. Tests that go through several cases call Restart for each, which gives a
// new engine prepared as in SetUp, but the fixture's own lists live on and have to be cleared.
class LevelFlowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }
    void Restart() {
        RestartEngine();
        Prepare();
    }
    // Shared by SetUp and Restart, and run after the engine is up in both. The mode manager is
    // reset here so that an endless case does not carry its mode into the next one.
    static void Prepare() {
        game::GameModeManager::Reset();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    // Takes the level by value and the builder keeps a copy, so a test may change its own level
    // beforehand and nothing refers to it afterwards.
    void Play(game::LevelData level) {
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        Frame();
    }
    // Spawns as (game time, colour).
    std::vector<std::pair<double, std::string>> spawns;
    // Call after Play, because the spawner has to exist. The entries begin with the second train,
    // so spawns is one shorter than the spawner's own list.
    void RecordSpawns() {
        game::TrainSpawner::Instance()->OnSpawn.Subscribe([this](game::Vehicle* v) {
            auto* color = v->Object().GetComponent<game::GameColorType>();
            spawns.emplace_back(engine::Time::GameTime(),
                                std::string(game::ColorName(color->colorType)));
        });
    }
    std::vector<LevelResult> results;
    void RecordResults() {
        game::LevelManager::Instance()->OnLevelOver.Subscribe(
            [this](LevelResult r) { results.push_back(r); });
    }
    // Goes straight to the timed mode's counter, not through the level's boarding event.
    static void Board(int passengers) {
        for (int i = 0; i < passengers; ++i) game::TimedModeProgressManager::PassengerBoarded();
    }
};

TEST_F(LevelFlowTest, ARealLevelSpawnsItsTrainsInFileOrderWithPausesInItsRange) {
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(11));  // level 12
    std::vector<std::pair<double, std::string>> seen;
    // The first train comes on the spawner's first frame, before a test could listen:
    // read the spawner's list instead, frame by frame.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frame();
        auto& spawned = game::TrainSpawner::Instance()->Spawned();
        // Adds one entry per frame at most, taken from the back of the list, which works because
        // the trains come seconds apart.
        if (spawned.size() > seen.size()) {
            auto* color = spawned.back()->Object().GetComponent<game::GameColorType>();
            seen.emplace_back(engine::Time::GameTime(),
                              std::string(game::ColorName(color->colorType)));
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, "Red");
    EXPECT_EQ(seen[1].second, "Blue");
    EXPECT_EQ(seen[2].second, "Green");
    EXPECT_LT(seen[0].first, 0.05) << "the first train comes at once";
    for (int i = 1; i < 3; ++i) {
        double pause = seen[i].first - seen[i - 1].first;
        // Spawns are only noticed at the end of a frame of 1/60 s, about 0.017 s, so the range of
        // 2.5 to 4 s is widened a little on both sides.
        EXPECT_GE(pause, 2.5 - 0.02);
        EXPECT_LE(pause, 4.0 + 0.04);
    }
}

TEST_F(LevelFlowTest, InactiveGroupsAreSkippedAndPausesStopWhileTheGameIsPaused) {
    game::LevelData level = ThreeTracks(2);
    level.trains[1].active = false;
    // Comes fourth in the list, after the skipped group, and starts from the far end of its track.
    level.trains.push_back({game::ColorType::Black, "B", game::SpawnEnd::End, 0, 0, true});
    Play(level);
    RecordSpawns();
    Frames(30);
    game::GamePauseManager::SetGamePaused(true);
    Frames(600);  // ten seconds, frozen
    game::GamePauseManager::SetGamePaused(false);
    // About half a second ran before the pause, so the clock ends near 5.5 s. A skipped group uses
    // up no delay: Green comes at 2 s and Black at 4 s, where a wasted delay would move them to 4
    // and 6.
    Frames(60 * 5);
    ASSERT_EQ(spawns.size(), 2u) << "one train per active group after the first";
    EXPECT_EQ(spawns[0].second, "Green");
    EXPECT_NEAR(spawns[0].first, 2.0, 0.05) << "game time does not count the pause";
    EXPECT_EQ(spawns[1].second, "Black");
    EXPECT_NEAR(spawns[1].first, 4.0, 0.05);
    auto& trains = game::TrainSpawner::Instance()->Spawned();
    ASSERT_EQ(trains.size(), 3u);
    EXPECT_EQ(trains[2]->MovementDirection(), game::Direction::Backward) << "from the end";
    // Black has driven for about 1.5 s by now; a train started at the near end would not be this
    // far along.
    EXPECT_GT(trains[2]->Position().x, 8);
}

// One number of boardings against a goal of 30, with the result and stars due when the time runs
// out.
struct TimeoutCase {
    int boarded;
    LevelResult expected;
    int stars;
};

TEST_F(LevelFlowTest, OutOfTimeIsAWinFromSixtyPercentOfTheGoal) {
    // Of a goal of 30, 18 is exactly 60 percent and wins one star, 17 falls just short and is a
    // timeout, and 24, which is 80 percent, earns two.
    for (TimeoutCase c :
         {TimeoutCase{18, LevelResult::Success, 1}, TimeoutCase{17, LevelResult::Timeout, 0},
          TimeoutCase{24, LevelResult::Success, 2}}) {
        SCOPED_TRACE(c.boarded);
        Restart();
        // A delay of 2 s, a limit of 8 s and a goal of 30. All three trains are out by about 4 s,
        // well before the end.
        Play(ThreeTracks(2, 8, 30));
        RecordResults();
        std::vector<std::string> marks;
        auto& timer = *game::TimedModeLevelTimer::Instance();
        timer.OnHalfTimeRemaining.Subscribe([&] { marks.push_back("half"); });
        timer.On5SecondRemaining.Subscribe([&] { marks.push_back("five"); });
        Board(c.boarded);
        Frames(60 * 9);
        EXPECT_EQ(results, std::vector<LevelResult>{c.expected});
        EXPECT_EQ(game::TimedModeProgressManager::Instance()->StarCount(), c.stars);
        // Five seconds remain after 3 s, half the time remains after 4 s. The comparison also
        // shows that each mark fires only once.
        EXPECT_EQ(marks, (std::vector<std::string>{"five", "half"}))
            << "with 8 s, five seconds come first";
        // Not compared with exactly 0, since the last frame may carry the clock slightly past it.
        EXPECT_LE(timer.TimeRemaining(), 0);
        EXPECT_EQ(game::TrainSpawner::Instance()->Spawned().size(), 3u);
        // The list belongs to the fixture and outlives Restart, so without this the next case
        // would see two results.
        results.clear();
    }
}

TEST_F(LevelFlowTest, TheGoalEndsTheLevelWithThreeStarsAndStopsCounting) {
    Play(ThreeTracks(2, 120, 30));
    RecordResults();
    // The 30th boarding ends the level, so the 31st finds it over and the score stays at 30.
    Board(31);
    EXPECT_EQ(results, std::vector<LevelResult>{LevelResult::Success});
    EXPECT_EQ(game::TimedModeProgressManager::Instance()->Score(), 30);
    EXPECT_EQ(game::TimedModeProgressManager::Instance()->StarCount(), 3);
    // Long enough for the trains otherwise due at 2 and 4 s, so a spawner still running would
    // show.
    Frames(60 * 5);
    EXPECT_EQ(game::TrainSpawner::Instance()->Spawned().size(), 1u)
        << "no train after the level is over";
    EXPECT_FALSE(game::LevelManager::Instance()->LevelActive());
}

// The heads-up display counts down in whole seconds and follows every boarding; once
// the level is over it is gone.
TEST_F(LevelFlowTest, TheDisplayShowsTheTimeLeftAndTheProgressUntilTheLevelIsOver) {
    Play(ThreeTracks(2, 75, 30));
    // Does not ask whether the element is active, so "(none)" after the end means that it cannot
    // be found or has no label.
    auto text = [](std::string_view id) {
        engine::RectTransform* element = engine::UiSystem::Find(id);
        auto* label = element ? element->Object().GetComponent<engine::Label>() : nullptr;
        return label ? label->Text : "(none)";
    };
    EXPECT_EQ(text(game::LevelUI::kTimerId), "1:15");
    EXPECT_EQ(text(game::LevelUI::kProgressId), "0 / 30");
    struct Shown {
        double at;
        const char* timer;
    };
    // The time left is rounded up: at 0.5 s there are 74.5 s left, shown as 1:15, and at 15.5 s
    // there are 59.5, shown as 1:00. Samples at half seconds stay clear of the change of digit.
    // The clock runs on from case to case, so the times must rise.
    for (Shown s : {Shown{0.5, "1:15"}, Shown{1.5, "1:14"}, Shown{14.5, "1:01"},
                    Shown{15.5, "1:00"}, Shown{16.5, "0:59"}}) {
        while (engine::Time::GameTime() < s.at) Frame();
        EXPECT_EQ(text(game::LevelUI::kTimerId), s.timer) << s.at;
    }
    Board(3);
    EXPECT_EQ(text(game::LevelUI::kProgressId), "3 / 30");
    Board(27);
    ASSERT_FALSE(game::LevelManager::Instance()->LevelActive());
    Frame();
    EXPECT_EQ(text(game::LevelUI::kTimerId), "(none)");
    EXPECT_EQ(text(game::LevelUI::kProgressId), "(none)");
    // Searching backwards from position 0 can only match at the start, so this fails for an id
    // that begins with "hud".
    for (const auto& element : engine::UiSystem::Dump())
        EXPECT_NE(element["id"].get<std::string>().rfind("hud", 0), 0u)
            << "nothing of the display is left on screen: " << element["id"];
}

TEST_F(LevelFlowTest, ACrashIsReportedOnceAndIsASuccessInTheEndlessMode) {
    for (game::GameMode mode : {game::GameMode::Timed, game::GameMode::Endless}) {
        Restart();
        // Has to follow Restart, which resets the mode, and precede Play, which loads the level.
        game::GameModeManager::ChangeGameMode(mode, false);
        Play(ThreeTracks(0.5f));
        Frames(90);
        RecordResults();
        int crashes = 0;
        game::LevelManager::Instance()->OnAnyVehicleCrashed.Subscribe(
            [&](game::Vehicle*) { ++crashes; });
        auto& trains = game::TrainSpawner::Instance()->Spawned();
        ASSERT_EQ(trains.size(), 3u);
        trains[0]->VehicleDead();
        trains[1]->VehicleDead();  // the other vehicle of the same collision
        Board(5);
        EXPECT_EQ(crashes, 1);
        LevelResult expected =
            mode == game::GameMode::Endless ? LevelResult::Success : LevelResult::Crashed;
        EXPECT_EQ(results, std::vector<LevelResult>{expected});
        // Holds in both modes: the five boardings above come after the crash and are not counted.
        EXPECT_EQ(game::TimedModeProgressManager::Instance()->Score(), 0)
            << "the count froze at the crash";
        results.clear();
    }
}

}  // namespace

// Within the level a train that runs off its track's end comes back at the start;
// once the level is over no part of it jumps back any more.
TEST_F(LevelFlowTest, AfterTheLevelIsOverNoPartOfATrainLoopsBackToItsStart) {
    // The long delay keeps the other trains away, so one train is watched alone.
    Play(ThreeTracks(100));
    Frames(2);
    auto& trains = game::TrainSpawner::Instance()->Spawned();
    ASSERT_EQ(trains.size(), 1u);
    auto parts = trains[0]->Object().GetComponentsInChildren<game::VehicleMovement>();
    ASSERT_EQ(parts.size(), 2u) << "the engine and one carriage";
    // Returns the largest drop in x that any part makes within one frame. Driving forward gives
    // negative differences and leaves the result at 0, while a return to the start shows as one
    // large drop. The positions are read afresh on every call, so movement between two calls does
    // not count.
    auto largestJumpBack = [&](int frames) {
        std::vector<float> before;
        for (auto* part : parts) before.push_back(part->Object().transform.Position().x);
        float largest = 0;
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (size_t p = 0; p < parts.size(); ++p) {
                float x = parts[p]->Object().transform.Position().x;
                largest = std::max(largest, before[p] - x);
                before[p] = x;
            }
        }
        return largest;
    };
    EXPECT_GT(largestJumpBack(60 * 30), 20) << "a loop while the level runs";
    Board(31);
    ASSERT_FALSE(game::LevelManager::Instance()->LevelActive());
    // Watched for 60 s, twice as long as the run above that did loop, so a part still looping
    // would have time to show it.
    EXPECT_LT(largestJumpBack(60 * 60), 1) << "no loop after the level is over";
}
