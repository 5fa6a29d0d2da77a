// Levels played headless in the endless mode: the endless carriers, the speed-up as
// passengers are collected, and the end of a run at the first crash.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizedText.h"
#include "game/passengers/InfiniteVehiclePassengerCarrier.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/ui/EndlessModeScoreScreenText.h"
#include "game/ui/EndlessModeUI.h"
#include "game/ui/LevelUI.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/VehicleMovement.h"
#include "support/EngineFixture.h"
#include "support/TestLevels.h"

namespace {

using game::GameMode;
using game::LevelResult;

// Plays a small three-track level without a window and checks what the endless mode changes in it:
// carriers, speeds, score and the way a run ends. Each test calls Play, which picks the mode,
// loads the scene and runs two frames, then raises boardings and crashes by hand through Board and
// VehicleDead instead of waiting for real ones. The spawn delay given to Play decides how many
// trains exist when a test looks: 100 leaves one, 0.5 brings all three within about a second.
class EndlessModeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    // Three trains of three endless carriages, `delay` seconds apart.
    void Play(GameMode mode, float delay) {
        // Set before the scene loads, so that the level comes up in this mode from its first
        // frame.
        game::GameModeManager::ChangeGameMode(mode, false);
        game::LevelData level = testing_support::ThreeTracks(delay);
        for (game::TrainData& train : level.trains) train.endlessCarriages = 3;
        // The lambda holds its own copy of the level, because the local one is gone once Play
        // returns.
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        Frames(2);
    }
    // As a carriage announces each boarding to the level.
    static void Board(int passengers) {
        // Raised once per passenger on the level's own event, so the listeners count as they do in
        // play while no real passenger or carrier takes part.
        for (int i = 0; i < passengers; ++i)
            game::LevelManager::Instance()->OnPassengerBoarded.Raise();
    }
    static const std::vector<engine::ObjectRef<game::Train>>& Trains() {
        return game::TrainSpawner::Instance()->Spawned();
    }
    // "(none)" covers three cases alike: no such element, no label on it, or a label switched off
    // in the hierarchy. That keeps a hidden score apart from one that shows "0".
    static std::string Text(std::string_view id) {
        engine::RectTransform* element = engine::UiSystem::Find(id);
        auto* label = element ? element->Object().GetComponent<engine::Label>() : nullptr;
        return label && element->Object().ActiveInHierarchy() ? label->Text : "(none)";
    }
};

TEST_F(EndlessModeTest, EveryCarriageGetsAnEndlessCarrierAndOnlyTheFirstTakesPassengers) {
    Play(GameMode::Endless, 100);
    ASSERT_EQ(Trains().size(), 1u);
    game::TrainCarriageManager* carriages = Trains()[0]->CarriageManager();
    ASSERT_EQ(carriages->CarriageCount(), 3) << "the endless carriage count";
    for (int i = 0; i < 3; ++i) {
        game::TrainCarriage* carriage = carriages->GetCarriage(i);
        auto* endless = dynamic_cast<game::InfiniteVehiclePassengerCarrier*>(carriage->Carrier());
        // Has to stop the test here, since the next line reads through the pointer and the cast
        // gives null for another type of carrier.
        ASSERT_NE(endless, nullptr) << i;
        EXPECT_EQ(endless->AllowPassenger, i == 0) << i;
        // Looked up by the general carrier type, so a timed carrier left beside the endless one
        // would make this 2.
        EXPECT_EQ(carriage->Object().GetComponents<game::VehiclePassengerCarrier>().size(), 1u)
            << "the timed carrier is gone";
    }
    EXPECT_FALSE(game::TimedModeLevelTimer::Instance()->Active());
    EXPECT_FALSE(game::TimedModeProgressManager::Instance()->Active());
}

TEST_F(EndlessModeTest, TheTimedModeKeepsItsCarriersTimerAndCounter) {
    Play(GameMode::Timed, 100);
    // The two modes are not symmetrical: here the endless manager does not exist, while in an
    // endless run the timed managers exist but are inactive.
    EXPECT_EQ(game::EndlessModeLevelManager::Instance(), nullptr);
    ASSERT_EQ(Trains().size(), 1u);
    game::TrainCarriage* carriage = Trains()[0]->CarriageManager()->GetCarriage(0);
    EXPECT_EQ(dynamic_cast<game::InfiniteVehiclePassengerCarrier*>(carriage->Carrier()), nullptr);
    EXPECT_TRUE(game::TimedModeLevelTimer::Instance()->Active());
    Board(3);
    EXPECT_EQ(game::TimedModeProgressManager::Instance()->Score(), 3);
}

// With the defaults (8, 400, 5) and trains of speed 2 the rise is (8 - 2) / 400 * 5.
TEST_F(EndlessModeTest, TrainsSpeedUpEveryFivePassengersAndALateTrainCatchesUp) {
    Play(GameMode::Endless, 5);
    ASSERT_EQ(Trains().size(), 1u);
    game::Train& first = *Trains()[0];
    EXPECT_EQ(first.MaxSpeed(), 2);
    // These 4 and the 5 of each round below make totals of 9, 14 and 19. Each round thus passes
    // one multiple of five (5, 10, 15), and the expected speeds are 2.075, 2.15 and 2.225.
    Board(4);
    EXPECT_EQ(first.MaxSpeed(), 2) << "passengers 1 to 4 change nothing";
    for (int rise = 1; rise <= 3; ++rise) {
        Board(5);
        EXPECT_NEAR(first.MaxSpeed(), 2 + 0.075 * rise, 1e-5) << rise * 5 << " passengers";
        EXPECT_NEAR(first.MaxAcceleration(), 1 + 0.075 * rise, 1e-5);
        for (game::TrainCarriage* carriage :
             {first.CarriageManager()->GetCarriage(0), first.CarriageManager()->GetCarriage(2)})
            EXPECT_NEAR(carriage->Movement()->MaxSpeed(), 2 + 0.075 * rise, 1e-5)
                << "the carriages keep up";
    }
    // Six seconds reach the second train, due after 5, but not the third, due after 10. The second
    // appears after all 19 boardings, so it has to take over the three rises at once: 2 + 3 *
    // 0.075 = 2.225.
    Frames(60 * 6);
    ASSERT_EQ(Trains().size(), 2u);
    EXPECT_NEAR(Trains()[1]->MaxSpeed(), 2.225, 1e-5) << "a late train takes the current speed";
    EXPECT_EQ(game::EndlessModeLevelManager::Instance()->Score(), 19);
}

TEST_F(EndlessModeTest, TheRunEndsAtTheFirstCrashAndItsScoreStopsThere) {
    Play(GameMode::Endless, 0.5f);
    // With a delay of 0.5 s the trains are due at about 0, 0.5 and 1 s; one second on top of
    // Play's two frames brings out all three.
    Frames(60);
    std::vector<LevelResult> results;
    game::LevelManager::Instance()->OnLevelOver.Subscribe(
        [&](LevelResult r) { results.push_back(r); });
    Board(7);
    ASSERT_EQ(Trains().size(), 3u);
    Trains()[0]->VehicleDead();
    // An endless run reports a crash as Success, exactly once; what really ended it is kept in
    // Cause.
    EXPECT_EQ(results, std::vector<LevelResult>{LevelResult::Success});
    EXPECT_EQ(game::LevelManager::Instance()->Cause(), LevelResult::Crashed);
    Board(5);  // passengers still flying when the run ended
    // Still 7 and not 12, because boardings after the end are dropped.
    EXPECT_EQ(game::EndlessModeLevelManager::Instance()->Score(), 7);
}

// The endless display shows the score instead of the time and the goal, and the
// level's best only while paused; the score screen shows the score the run ended with.
TEST_F(EndlessModeTest, TheDisplayAndTheScoreScreenShowTheRunsScore) {
    Play(GameMode::Endless, 0.5f);
    Frames(60);
    EXPECT_EQ(Text(game::LevelUI::kTimerId), "(none)") << "the timed display is off";
    EXPECT_EQ(Text(game::EndlessModeUI::kScoreId), "0");
    Board(3);
    EXPECT_EQ(Text(game::EndlessModeUI::kScoreId), "3");
    EXPECT_EQ(Text(game::EndlessModeUI::kBestId), "(none)");
    game::GamePauseManager::SetGamePaused(true);
    // The pause is followed by a frame before the label is read, whereas the score above has to be
    // right immediately after the boarding.
    Frame();
    EXPECT_EQ(Text(game::EndlessModeUI::kBestId), "0");
    game::GamePauseManager::SetGamePaused(false);
    Frame();
    EXPECT_EQ(Text(game::EndlessModeUI::kBestId), "(none)");

    Trains()[0]->VehicleDead();
    Board(4);  // still flying at the crash: counted neither here nor on the screen
    Frames(60 * 4);
    EXPECT_EQ(Text(game::EndlessModeUI::kScoreId), "(none)") << "the display is gone";
    EXPECT_EQ(Text("score_endless_score"), "3");
    engine::RectTransform* title = engine::UiSystem::Find("score_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Object().GetComponent<game::LocalizedText>()->LocalizationKey(),
              "score.endless.new_best")
        << "3 beats the empty record";
}

TEST(EndlessModeScoreScreenTextTest, TitlesGoByScoreBands) {
    struct Case {
        int score, band;
    };
    // The pairs 199/200, 399/400 and 999/1000 pin three limits from both sides. 650 only shows
    // that band 3 has begun by then, and 50000 that large scores stay in band 4.
    for (Case c : {Case{0, 0}, Case{199, 0}, Case{200, 1}, Case{399, 1}, Case{400, 2}, Case{650, 3},
                   Case{999, 3}, Case{1000, 4}, Case{50000, 4}})
        EXPECT_EQ(game::EndlessModeScoreScreenText::Band(c.score), c.band) << c.score;
}

}  // namespace
