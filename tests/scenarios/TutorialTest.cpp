// The tutorial played headless from its stored replay (tests/solutions/tutorial.jsonl):
// every step in turn, and each step waiting while its condition is broken.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "game/core/GameLayers.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizedText.h"
#include "game/passengers/InfiniteVehiclePassengerCarrier.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/SceneTable.h"
#include "game/tutorial/DragOnVehicle.h"
#include "game/tutorial/FinishTutorial.h"
#include "game/tutorial/TapOnVehicle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialVehicleEffects.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/VehicleTapHandler.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSolution = TRAMVALE_TESTS "/solutions/tutorial.jsonl";

// Plays the tutorial on recorded input: Play hooks the replay to the engine, RunUntil moves the
// game clock on, and the small helpers read the state from the current tutorial and train.
class TutorialTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        // The process id keeps test processes that run at the same time from overwriting each
        // other's replay.
        scriptFile =
            fs::temp_directory_path() / ("tramvale-tutorial-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        // Also reached when a test never called Play: removing a file that is not there is no
        // error.
        fs::remove(scriptFile);
        EngineFixture::TearDown();
    }
    // The stored replay without the lines `keep` turns down (by their index).
    void Play(const std::function<bool(size_t)>& keep = [](size_t) { return true; }) {
        std::ifstream in(kSolution);
        std::ofstream out(scriptFile);
        size_t index = 0;
        // The index counts dropped lines too, so `keep` always sees positions in the stored file.
        for (std::string line; std::getline(in, line); ++index)
            if (keep(index)) out << line << "\n";
        // Closing writes out what is still buffered, before Load opens the same file.
        out.close();
        std::string error;
        script = engine::InputScript::Load(scriptFile, error);
        ASSERT_TRUE(script) << error;
        // Input goes by game time and not by real time, so every run gets each event at the same
        // point in the game.
        engine::Engine::OnReadInput().Subscribe(
            [this] { script->PushDue(engine::Time::GameTime()); });
        engine::SceneManager::LoadScene(game::SceneLoader::kTutorialIndex);
        Frame();
    }
    // Takes a point on the game clock, not a duration: RunUntil(13) after RunUntil(9.5) plays 3.5
    // seconds more, and a time already past plays nothing.
    void RunUntil(double t) {
        while (engine::Time::GameTime() < t) Frame();
    }
    static game::TutorialManager& Tutorial() { return *game::TutorialManager::Instance(); }
    // Counted from 1 like the text keys: state index 0 is step 1, "tutorial.step1".
    static int Step() { return Tutorial().CurrentStateIndex() + 1; }
    static game::Train& TheTrain() { return *game::TrainSpawner::Instance()->Spawned().at(0); }
    static float TextAlpha() {
        game::TutorialUI* ui = Tutorial().UI.Get();
        return ui->localizedText->Object().GetComponent<engine::Label>()->Color.a;
    }

    fs::path scriptFile;
    // A member because the input subscription keeps using it on every frame after Play has
    // returned.
    std::optional<engine::InputScript> script;
};

// Lines of the replay: 0-1 the tap, 2-8 the drag onto the upper track, 9-15 the drag
// back down, 16-17 the score screen's next level (played by the command-line test).
constexpr size_t kTap = 0, kFirstDrag = 2, kSecondDrag = 9;

TEST_F(TutorialTest, TheReplayGoesThroughEveryStepInTurn) {
    Play();
    struct Checkpoint {
        double t;
        int step;
        const char* key;
    };
    for (Checkpoint c : {Checkpoint{1.5, 1, "tutorial.step1"}, Checkpoint{5, 2, "tutorial.step2"},
                         Checkpoint{9.5, 3, "tutorial.step3"}, Checkpoint{13, 4, "tutorial.step4"},
                         Checkpoint{20, 5, "tutorial.step5"}}) {
        RunUntil(c.t);
        EXPECT_EQ(Step(), c.step) << c.t;
        EXPECT_EQ(Tutorial().UI->localizedText->LocalizationKey(), c.key) << c.t;
        EXPECT_EQ(Tutorial().UI->Index(), c.step - 1);
    }
    RunUntil(31);
    EXPECT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::Success);
    EXPECT_LT(TextAlpha(), 0.05f) << "the last step's text faded";
    EXPECT_TRUE(game::TimedModeLevelSave::HasPlayedTutorial());
}

TEST_F(TutorialTest, EachStepWaitsWhileItsConditionIsBroken) {
    // `keep` breaks a step by leaving out replay lines before the start; `atItsStep` breaks it in
    // the running scene once the step is reached, and is null where missing lines are enough.
    struct Case {
        const char* broken;
        int waitsAt;
        std::function<bool(size_t)> keep;
        std::function<void()> atItsStep;
    };
    auto all = [](size_t) { return true; };
    const std::vector<Case> cases = {
        {"no tap", 1, [](size_t i) { return i != kTap && i != kTap + 1; }, nullptr},
        {"the stopped train never sets off", 2, all,
         [] { TheTrain().Object().GetComponent<game::VehicleTapHandler>()->SetEnabled(false); }},
        {"a drag that joins no track", 3,
         [](size_t i) { return i < kFirstDrag + 3 || i >= kSecondDrag; }, nullptr},
        {"no passenger within reach", 4, all,
         [] {
             for (auto* carrier :
                  TheTrain().Object().GetComponentsInChildren<game::VehiclePassengerCarrier>())
                 carrier->SearchRadius = 0;
         }},
        {"the train stays on the empty track", 5, [](size_t i) { return i < kSecondDrag; },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        RestartEngine();
        SetUp();
        Play(c.keep);
        bool broken = false;
        // The unbroken replay has won by 31 seconds, so a step still waiting at 45 is held by its
        // broken condition and is not just slow.
        while (engine::Time::GameTime() < 45) {
            Frame();
            // Done once, in the first frame found at that step; an earlier change could hold up a
            // step before it.
            if (!broken && c.atItsStep && Step() == c.waitsAt) {
                c.atItsStep();
                broken = true;
            }
        }
        EXPECT_EQ(Step(), c.waitsAt);
        EXPECT_TRUE(game::LevelManager::Instance()->LevelActive());
        // gtest calls TearDown again after the last case; by then the engine pointer is empty and
        // the file gone, and resetting or removing nothing is allowed.
        TearDown();
    }
}

// Connectors are pooled: the one of step 3 is used again later, and must not end the
// step that is current then.
TEST_F(TutorialTest, ALaterConnectionOfStepThreesConnectorDoesNotEndStepFour) {
    Play();
    // An ObjectRef can be asked whether its object still exists, which the loop below does before
    // it raises the event.
    std::vector<engine::ObjectRef<game::PathConnector>> connectors;
    TheTrain()
        .Object()
        .GetComponent<game::VehiclePathConnectorHandler>()
        ->OnPathConnectorSpawn.Subscribe(
            [&](game::PathConnector* c) { connectors.emplace_back(c); });
    RunUntil(13);
    ASSERT_EQ(Step(), 4);
    ASSERT_FALSE(connectors.empty());
    for (auto& ref : connectors)
        if (game::PathConnector* connector = ref.Get()) connector->OnPathConnected.Raise(connector);
    // A second passes before the check, because a step that wrongly ended might move on only after
    // a pause.
    Frames(60);
    EXPECT_EQ(Step(), 4) << "the station is not empty yet";
    RunUntil(20);
    EXPECT_EQ(Step(), 5);
}

TEST_F(TutorialTest, ALastCarriageAlreadyFullEndsTheLastStepAtOnce) {
    Play();
    RunUntil(13);
    ASSERT_EQ(Step(), 4);
    game::TrainCarriageManager& carriages = *TheTrain().CarriageManager();
    // Room for nobody counts as full. It is set during step 4, so the last step finds the carriage
    // full when it begins, with no passenger boarding.
    carriages.GetLastCarriage()->Carrier()->SetMaxPassenger(0);
    RunUntil(18);
    EXPECT_EQ(Step(), 5);
    EXPECT_LT(TextAlpha(), 0.05f) << "finished: its text faded";
}

TEST_F(TutorialTest, SkippingBetweenTwoStepsLeavesForLevelOneAndNothingRunsLate) {
    Play();
    RunUntil(2.1);  // tapped: the pause before step 2
    ASSERT_EQ(Step(), 1);
    Tutorial().UI->SkipButtonDown();
    // Eight seconds outlast the pause that was running at the skip, so a step start still pending
    // would show here.
    for (int i = 0; i < 60 * 8; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Level01");
    EXPECT_EQ(game::TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(game::TimedModeLevelSave::HasPlayedTutorial());
}

// A player who chose the endless mode still learns with the timed level's carriers;
// the choice stays theirs.
TEST_F(TutorialTest, TheTutorialPlaysInTheTimedModeWithoutKeepingTheSwitch) {
    game::GameModeManager::ChangeGameMode(game::GameMode::Endless, false);
    int chosen = 0;
    // Subscribed after the switch to endless above, so only what the tutorial does is counted.
    game::GameModeManager::OnGameModeChosen().Subscribe([&] { ++chosen; });
    Play();
    RunUntil(1);
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Timed);
    EXPECT_EQ(chosen, 0) << "not kept";
    game::TrainCarriage* first = TheTrain().CarriageManager()->GetCarriage(0);
    EXPECT_EQ(dynamic_cast<game::InfiniteVehiclePassengerCarrier*>(first->Carrier()), nullptr);
}

TEST_F(TutorialTest, TheTapHandIsFoundByStopAndADeadTrainIsNotFollowed) {
    Play();
    RunUntil(1.5);
    game::TutorialVehicleEffects& effects = *Tutorial().Effects;
    game::TapOnVehicle* hand = effects.TapInstance();
    ASSERT_NE(hand, nullptr) << "remembered, so the stop finds it";
    engine::ObjectRef<game::TapOnVehicle> shown = *hand;
    RunUntil(2.2);
    // The instance is forgotten at once while the object lives on for a moment, which is why
    // `shown` is checked only at 3.5.
    EXPECT_EQ(effects.TapInstance(), nullptr) << "stopped at the tap";
    effects.StopTapAnimation();  // a second stop has nothing left to remove
    RunUntil(3.5);
    EXPECT_FALSE(shown) << "removed once, a second after its stop";

    RunUntil(9.5);
    ASSERT_EQ(Step(), 3);
    ASSERT_NE(effects.DragUpInstance(), nullptr);
    engine::Vec3 before = effects.DragUpInstance()->Object().transform.Position();
    TheTrain().VehicleDead();
    Frames(30);
    ASSERT_NE(effects.DragUpInstance(), nullptr);
    // Exact equality holds only if the hand was not shifted sideways during those 30 frames.
    EXPECT_EQ(effects.DragUpInstance()->Object().transform.Position().x, before.x);
}

// Without carriers the last step waits for nothing, and the train without its
// handlers gets no wiring: no step reaches into what is not there.
TEST_F(TutorialTest, ATrainWithoutCarriersOrHandlersLeavesTheStepsWaiting) {
    game::TrainSpawner* spawner = nullptr;
    game::TutorialManager* manager = nullptr;
    {
        engine::AwakeBatch batch;  // fields set before they wake, as a built scene
        engine::SceneObject& level = engine::SceneObject::Create("Level");
        spawner = &level.AddComponent<game::TrainSpawner>();
        manager = &level.AddComponent<game::TutorialManager>();
        // Has to be set before the batch closes and the components wake.
        manager->VehicleSpawner = *spawner;
    }
    Frame();
    // A plain Vehicle without carriages or handlers, announced by raising the spawn event by hand.
    auto& bare = engine::SceneObject::Create("Train").AddComponent<game::Vehicle>();
    spawner->OnSpawn.Raise(&bare);
    Frames(60);
    EXPECT_EQ(Step(), 1);
    // Runs on its own, outside the manager's sequence, as the manager itself is still at step 1.
    game::FinishTutorial last;
    int finished = 0;
    last.OnStateFinish.Subscribe([&] { ++finished; });
    last.Begin(*manager);
    Frames(60);
    EXPECT_EQ(finished, 0);
}

}  // namespace
