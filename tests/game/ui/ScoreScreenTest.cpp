// The score screen of a level played headless: what it shows for each way a level
// ends, when each part appears, and where its buttons and Enter lead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/vehicles/Train.h"
#include "support/EngineFixture.h"
#include "support/TestLevels.h"

namespace {

namespace fs = std::filesystem;
using game::LevelResult;

// Up to eight frames: the waits before the stars are chained, each starting a frame late.
constexpr double kChainSlack = 8.0 / 60;
// Frames past the end of a scene change: its circle, bar and fade take 3 s.
constexpr int kThroughTransition = 60 * 4;

// How a test brings a level to its end. Goal and Timeout need no extra push, since the boarded
// count or the short clock does it; only Crash makes End act on a train.
enum class Ending { Goal, Timeout, Crash };

// Plays a level in a private data folder and records how and when it ended. A test calls Play,
// then End, then Watch: Play subscribes to the level's end, End runs frames until that event has
// come, and Watch measures from the time it stored.
class ScoreScreenTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name keep the saves of tests running side by side in
        // separate folders.
        folder = fs::temp_directory_path() /
                 ("tramvale-score-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Prepare();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        fs::remove_all(folder);
    }
    // Wiping the folder first means no stars saved by an earlier run or case can open levels or
    // change the stars shown. SetUp and Restart share this, so each case of a looped test begins
    // from the same state as a fresh test.
    void Prepare() {
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    // Lets one test play several cases. The engine restarts and the game's statics are cleared
    // before Prepare sets the folder, the layers and the scene table again for the new engine.
    void Restart() {
        RestartEngine();
        game::GameStatics::Reset();
        Prepare();
    }
    // A level's scene (level 1's unless told), played as three straight tracks with a
    // train on each.
    void Play(int seconds, int goal, int scene = game::SceneLoader::kLevel1Index) {
        game::LevelData level = testing_support::ThreeTracks(0.5f, seconds, goal);
        // Registered after Prepare has run RegisterAll, so this scene index builds the test level.
        // The level is captured by value because the builder can run again after Play has
        // returned, as when Enter restarts the level.
        engine::SceneManager::Register(scene, "Level", [level](engine::Scene&) {
            game::FlowSceneBuilder::AddTransitions();
            game::LevelSceneBuilder::Build(level);
        });
        engine::SceneManager::LoadScene(scene);
        // The scene must have been built before the next line can reach its LevelManager.
        Frame();
        // The time is taken inside the event, so Watch counts from the very frame the level ended
        // on and not from when End noticed it.
        game::LevelManager::Instance()->OnLevelOver.Subscribe([this](LevelResult r) {
            result = r;
            endedAt = engine::Time::GameTime();
        });
    }
    // Reports boardings straight to the progress manager, so a test sets the count without waiting
    // for real passengers to reach a train.
    static void Board(int passengers) {
        for (int i = 0; i < passengers; ++i) game::TimedModeProgressManager::PassengerBoarded();
    }
    // With 10 of 10 boarded the goal ends the level, with 7 of 10 and a 3 s clock the time does,
    // and a crash needs a train to die. The loop allows ten seconds of frames, well short of the
    // 120 s clock, so a goal or crash case cannot pass by running out of time.
    void End(Ending ending, int boarded) {
        Board(boarded);
        if (ending == Ending::Crash) {
            // 90 frames are 1.5 s. The count of three is asserted before the first train is used,
            // one for each track.
            Frames(90);  // every train is out
            auto& trains = game::TrainSpawner::Instance()->Spawned();
            ASSERT_EQ(trains.size(), 3u);
            trains[0]->VehicleDead();
        }
        for (int i = 0; i < 60 * 10 && !result; ++i) Frame();
        ASSERT_TRUE(result);
    }

    // Laid out this frame: shown on screen.
    static bool Shown(const char* id) {
        // An id that is not found counts as not shown, so hidden and absent elements read the
        // same.
        engine::RectTransform* element = engine::UiSystem::Find(id);
        return element && element->LaidOut();
    }
    // Null either when no element has the id or when the element lacks a T, so a test that uses
    // the result directly relies on both being there.
    template <class T>
    static T* Part(const char* id) {
        engine::RectTransform* element = engine::UiSystem::Find(id);
        return element ? element->Object().GetComponent<T>() : nullptr;
    }
    // Counts the star ids listed in the dump of the UI, independently of Shown, so the total does
    // not depend on which of the three stars are lit.
    static int StarsShown() {
        int shown = 0;
        for (const auto& line : engine::UiSystem::Dump()) {
            std::string id = line["id"];
            if (id == "score_star1" || id == "score_star2" || id == "score_star3") ++shown;
        }
        return shown;
    }
    // Frames until the screen has settled, noting when each watched element first shows,
    // in seconds after the level's end.
    std::map<std::string, double> Watch(double seconds) {
        std::map<std::string, double> seen;
        const char* watched[] = {"score_icon",  "score_content", "score_restart",
                                 "score_star1", "score_star2",   "score_star3"};
        // Bounded by game time since the level's end, so endedAt must already be set. A frame runs
        // before the elements are looked at, which makes the recorded times those of the frame
        // that first showed them.
        while (engine::Time::GameTime() < *endedAt + seconds) {
            Frame();
            // Only the first sighting is kept: an element that disappears later, as the icon does,
            // still has its starting time in the map.
            for (const char* id : watched)
                if (!seen.count(id) && Shown(id)) seen[id] = engine::Time::GameTime() - *endedAt;
        }
        return seen;
    }

    fs::path folder;
    // Empty until the level ends. A looped test has to reset it, or End would find the previous
    // case's result and stop before running a single frame.
    std::optional<LevelResult> result;
    std::optional<double> endedAt;
};

constexpr int kLevel1 = game::SceneLoader::kLevel1Index;
constexpr int kLevel3 = kLevel1 + 2;
constexpr int kLast = game::SceneLoader::kLastSceneIndex;
constexpr int kMenu = game::SceneLoader::kMainMenuIndex;

// One row of the table: how the level is set up and ended, then what the screen must show. The
// rows are filled by position, so a new field has to be added to each of them in the same place.
struct Case {
    const char* name;
    int scene;
    Ending ending;
    int seconds, goal, boarded;
    LevelResult result;
    int stars;
    const char* title;
    const char* subtitle;  // the passengers line after a win, else the subtitle's key
    bool bar;
    bool nextOffered;
    int enterScene;  // where Enter leads
};

TEST_F(ScoreScreenTest, ShowsTheSavedStarsTheResultsTextsAndOffersTheNextLevelOnlyAfterAWin) {
    // The rows at 70 % and 50 % lie on either side of the 60 % needed for a win when time runs
    // out: 7 of 10 is a success with one star, 5 of 10 a timeout with none.
    const Case cases[] = {
        {"goal", kLevel1, Ending::Goal, 120, 10, 10, LevelResult::Success, 3,
         "score.success.stars3", "10 / 10 passengers", true, true, kLevel1 + 1},
        {"timeout at 70 %", kLevel1, Ending::Timeout, 3, 10, 7, LevelResult::Success, 1,
         "score.success.stars1", "7 / 10 passengers", true, true, kLevel1 + 1},
        {"timeout below 60 %", kLevel1, Ending::Timeout, 3, 10, 5, LevelResult::Timeout, 0,
         "score.timeout.title", "score.timeout.subtitle", true, false, kLevel1},
        {"crash", kLevel1, Ending::Crash, 120, 10, 4, LevelResult::Crashed, 0,
         "score.crashed.title", "score.crashed.subtitle", false, false, kLevel1},
        // Level 4 needs three stars: one won on level 3 alone does not open it.
        {"a win that opens nothing", kLevel3, Ending::Timeout, 3, 10, 7, LevelResult::Success, 1,
         "score.success.stars1", "7 / 10 passengers", true, false, kLevel3},
        {"the last level", kLast, Ending::Goal, 120, 10, 10, LevelResult::Success, 3,
         "score.success.stars3", "10 / 10 passengers", true, true, kMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a clean save the level 3 row would depend on the stars won in the rows before
        // it.
        Restart();
        result.reset();
        endedAt.reset();
        Play(c.seconds, c.goal, c.scene);
        ASSERT_FALSE(Shown("score_screen")) << "hidden while the level is played";
        End(c.ending, c.boarded);
        EXPECT_EQ(*result, c.result);
        // Five seconds take in the whole sequence: the last star is due 4.05 s after the end, with
        // a little slack.
        Watch(5);

        EXPECT_EQ(StarsShown(), c.stars);
        // Levels count from zero in the save and from one on screen, hence the + 1 below.
        const int levelIndex = game::SceneLoader::FromSceneToLevel(c.scene);
        EXPECT_EQ(StarsShown(), game::TimedModeLevelSave::GetStarForLevel(levelIndex))
            << "the stars shown are the stars saved";
        EXPECT_EQ(Part<engine::Label>("score_level_number")->Text, std::to_string(levelIndex + 1));
        EXPECT_FLOAT_EQ(Part<engine::Image>("score_blur")->Color.a, 0.72f) << "darkened";
        EXPECT_EQ(Part<engine::Label>("score_title")->Key, c.title);
        // A win shows its passenger line as finished text, while the other endings show a subtitle
        // compared by its key. The line that does not belong must be hidden.
        if (c.result == LevelResult::Success) {
            EXPECT_FALSE(Shown("score_subtitle"));
            EXPECT_EQ(Part<engine::Label>("score_progress_text")->Text, c.subtitle);
        } else {
            EXPECT_FALSE(Shown("score_success_subtitle"));
            EXPECT_EQ(Part<engine::Label>("score_subtitle")->Key, c.subtitle);
        }
        EXPECT_EQ(Shown("score_progress"), c.bar);
        if (c.bar) {
            auto* fill = Part<engine::Image>("score_progress_fill");
            // With 7 of 10 boarded the bar is filled to 0.7.
            EXPECT_FLOAT_EQ(fill->FillAmount, static_cast<float>(c.boarded) / c.goal);
            EXPECT_EQ(Part<engine::Image>("score_progress_border")->Art,
                      c.result == LevelResult::Timeout ? "score_bar_timeout" : "score_bar");
        }
        // The next button stays on screen even when it leads nowhere; it is then dimmed to a
        // quarter of its opacity and cannot be pressed.
        ASSERT_TRUE(Shown("score_next"));
        auto* next = Part<engine::Button>("score_next");
        EXPECT_EQ(next->IsInteractable(), c.nextOffered);
        EXPECT_FLOAT_EQ(Part<engine::Image>("score_next")->Color.a, c.nextOffered ? 1 : 0.25f);
        EXPECT_TRUE(Part<engine::Button>("score_restart")->IsInteractable());

        engine::Input::PushKey(engine::Input::KeyCode("Return"), true);
        Frames(kThroughTransition);
        EXPECT_EQ(game::SceneLoader::CurrentSceneIndex(), c.enterScene)
            << "Enter: the next level when it is offered, else again";
        // The menu row is left out because the check is about a level that has just started.
        if (c.enterScene != kMenu) {
            ASSERT_TRUE(game::LevelManager::Instance());
            EXPECT_TRUE(game::LevelManager::Instance()->LevelActive()) << "a fresh start";
        }
    }
}

// From the level's end, with the default waits: the icon at once (half a second later
// after a crash), the rest 2.3 s in, the buttons half a second after, then the stars.
TEST_F(ScoreScreenTest, PartsAppearOnTheTimeline) {
    struct Timeline {
        Ending ending;
        double shift;
    };
    for (Timeline t : {Timeline{Ending::Goal, 0}, Timeline{Ending::Crash, 0.5}}) {
        SCOPED_TRACE(t.shift);
        Restart();
        result.reset();
        endedAt.reset();
        Play(120, 10);
        // A crash boards nobody, so no star is expected on that timeline.
        End(t.ending, t.ending == Ending::Goal ? 10 : 0);
        std::map<std::string, double> seen = Watch(5);
        std::map<std::string, double> expected = {{"score_icon", t.shift},
                                                  {"score_content", 2.3 + t.shift},
                                                  {"score_restart", 2.8 + t.shift}};
        if (t.ending == Ending::Goal) {
            // The first star comes 0.25 s after the buttons at 2.8 s, and the other two follow at
            // half-second steps.
            expected["score_star1"] = 3.05;
            expected["score_star2"] = 3.55;
            expected["score_star3"] = 4.05;
        }
        // Equal sizes rule out extras: after a crash exactly three elements may have appeared, so
        // a single star would fail here.
        ASSERT_EQ(seen.size(), expected.size());
        for (const auto& [id, at] : expected) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(seen.count(id));
            // Each wait of the chain starts on the frame after the one before it ended.
            EXPECT_GE(seen[id], at - 1e-6);
            // Eight frames are about 0.13 s, so the third star may appear from 4.05 s to about
            // 4.18 s.
            EXPECT_LE(seen[id], at + kChainSlack);
        }
        EXPECT_FALSE(Shown("score_icon")) << "the icon has gone";
    }
}

// Passengers still board after the time is up; the screen keeps what the level ended with.
TEST_F(ScoreScreenTest, TheResultIsTakenOnceWhenTheLevelEnds) {
    Play(3, 10);
    End(Ending::Timeout, 7);
    // Three late passengers bring the counter from 7 to the full goal of 10. A screen that read it
    // live would show 10 / 10 and a full bar in place of 7 / 10 and 0.7.
    Board(3);
    ASSERT_EQ(game::TimedModeProgressManager::Instance()->Score(), 10) << "the counter counts on";
    Watch(5);
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_EQ(Part<engine::Label>("score_progress_text")->Text, "7 / 10 passengers");
    EXPECT_EQ(Part<engine::Label>("score_title")->Key, "score.success.stars1");
    EXPECT_FLOAT_EQ(Part<engine::Image>("score_progress_fill")->FillAmount, 0.7f);
}

// A double click, or a click and Enter, leaves the level once.
TEST_F(ScoreScreenTest, OnePressLeavesTheLevel) {
    Play(120, 10);
    End(Ending::Goal, 10);
    Watch(5);
    int loads = 0;
    // Subscribed after Play has loaded the level, so only loads caused by the presses are counted.
    game::SceneLoader::OnLevelLoaded().Subscribe([&loads](int) { ++loads; });
    // All three presses come before the next frame. Next leads to level 2 and Restart back to
    // level 1, so the scene reached at the end tells which press won.
    Part<engine::Button>("score_next")->OnClick.Raise();
    Part<engine::Button>("score_restart")->OnClick.Raise();
    engine::Input::PushKey(engine::Input::KeyCode("Return"), true);
    Frames(kThroughTransition);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game::SceneLoader::CurrentSceneIndex(), kLevel1 + 1) << "the first press counts";
}

}  // namespace
