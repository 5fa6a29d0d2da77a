// Real levels played headless, heard through the null backend's record: crashes,
// boardings, the running noise, the music across scenes, the switches and the fade at
// a level's end.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SettingsSave.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundRegistry.h"
#include "game/audio/TrainMovingSound.h"
#include "game/audio/VehicleSounds.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizationManager.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/save/SaveManager.h"
#include "game/save/SettingsSaveClass.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/ui/MainMenuIntro.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriageManager.h"
#include "game/vehicles/VehicleDetection.h"
#include "support/EngineFixture.h"
#include "support/SoundRecord.h"
#include "support/TestLevels.h"

namespace {

namespace fs = std::filesystem;
using game::SoundManager;
using game::TrainMovingSound;
using testing_support::OneShots;
using testing_support::Voices;

int CrashSounds() {
    // The crash has two clips and either may be picked, so both are counted together.
    return OneShots("train_crash_1") + OneShots("train_crash_2");
}

class SoundScenarioTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Saves go into a folder of this process, emptied first, so each test starts as a fresh
        // player and leaves the real settings alone.
        folder = fs::temp_directory_path() / ("tramvale-sound-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    void TearDown() override {
        // The engine goes down first, so the folder is removed only when no scene is left that
        // could write to it.
        EngineFixture::TearDown();
        fs::remove_all(folder);
    }
    void Play(game::LevelData level) {
        // The test level takes scene number 50. The builder holds its own copy of the level, and
        // the frame after loading lets the scene come up before a test looks into it.
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        Frame();
    }
    // The fixture is stepped at 60 frames a second: 1.6 s is 96 frames. Rounding keeps a product
    // that lands just under a whole number from losing a frame. Frames are counted, not game time,
    // so this also moves on while the game is paused.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Level 1 with its stored three-star solution, until the level is over.
    void PlayLevelOneSolved() {
        std::string error;
        std::optional<engine::InputScript> script =
            engine::InputScript::Load(TRAMVALE_TESTS "/solutions/level01.jsonl", error);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // the level's result themselves.
        ASSERT_TRUE(script) << error;
        // Levels are counted from 0 here, so this is level 1.
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
        Frame();
        // Input due by now is pushed before the frame that should see it. The limit of 90 s of
        // game time ends the loop if the script does not finish the level.
        while (game::LevelManager::Instance()->LevelActive() && engine::Time::GameTime() < 90) {
            script->PushDue(engine::Time::GameTime());
            Frame();
        }
    }
    static std::vector<game::Train*> Trains() {
        std::vector<game::Train*> trains;
        // Only trains are kept, in spawn order; other vehicles and null references fail the cast
        // and are skipped. The pointers are borrowed from the scene and are no longer valid once a
        // train is destroyed.
        for (const auto& v : game::TrainSpawner::Instance()->Spawned())
            if (auto* t = dynamic_cast<game::Train*>(v.Get())) trains.push_back(t);
        return trains;
    }
    fs::path folder;
};

TEST_F(SoundScenarioTest, ACrashPlaysTheCrashSoundOnceAndCutsTheRunningNoise) {
    game::LevelData level;
    level.spawnDelay = {0, 0};
    auto straight = [](std::string id, engine::Vec2 from, engine::Vec2 to) {
        return game::TrackData{std::move(id),           {from, to},  std::nullopt, false,
                               std::pair{0.08f, 0.92f}, std::nullopt};
    };
    // The two diagonals have equal length and cross at (0, 0). With no spawn delay and equal
    // trains, both reach the crossing together.
    level.tracks = {straight("A", {-8, -8}, {8, 8}), straight("B", {-8, 8}, {8, -8})};
    level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 2, 2, true},
                    {game::ColorType::Blue, "B", game::SpawnEnd::Start, 2, 2, true}};
    Play(level);
    Seconds(1);
    EXPECT_EQ(Voices("train_running"), 1) << "one noise for both trains";
    Seconds(12);
    // The sound counts below mean nothing unless the trains really met, so the test stops here if
    // they did not.
    ASSERT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::Crashed);
    // The sum over both clips also rules out each wreck playing a different one.
    EXPECT_EQ(CrashSounds(), 1) << "both wrecks die at once: one bang";
    EXPECT_EQ(Voices("train_running"), 0);
    // The number of moving trains is shared by all of them, so wrecks have to be taken off it as
    // well as silenced.
    EXPECT_EQ(TrainMovingSound::CurrentlyMoving(), 0);
}

TEST_F(SoundScenarioTest, EveryBoardingOfLevelOnePlaysABoardingSound) {
    PlayLevelOneSolved();
    Seconds(1);
    auto* progress = game::TimedModeProgressManager::Instance();
    // Also catches a script that failed to load or ran into the time limit.
    ASSERT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::Success);
    int boardings = OneShots("passenger_board_1") + OneShots("passenger_board_2") +
                    OneShots("passenger_board_3");
    // One clip started twice in one frame sounds once, so a boarding may share its sound.
    EXPECT_LE(boardings, progress->Score());
    // At least three quarters of the score, leaving room for shared sounds. Multiplying first
    // keeps the whole-number division useful: a score of 10 asks for 7.
    EXPECT_GE(boardings, progress->Score() * 3 / 4);
    EXPECT_GT(OneShots("route_snap"), 0);
    EXPECT_GT(OneShots("train_pulse"), 0) << "a connected train sends pulses along its route";
    EXPECT_EQ(OneShots("train_horn"), 1);
    EXPECT_EQ(Voices("train_running"), 0) << "the noise stops at level over";
}

TEST_F(SoundScenarioTest, ATrainOfThreeCarriagesChimesTwiceForItsCarriagesAndOnceWhenFull) {
    game::LevelData level;
    level.spawnDelay = {0, 0};
    level.tracks = {game::TrackData{
        "A", {{-8, 0}, {8, 0}}, std::nullopt, false, std::pair{0.08f, 0.92f}, std::nullopt}};
    level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 3, 0, true}};
    Play(level);
    Seconds(1);
    // Checked before indexing, since an empty list would be read out of bounds.
    ASSERT_EQ(Trains().size(), 1u);
    game::TrainCarriageManager* carriages = Trains()[0]->CarriageManager();
    ASSERT_EQ(carriages->CarriageCount(), 3);
    // As each carriage's carrier tells when its last seat is taken.
    for (int i = 0; i < 3; ++i) {
        // The event is raised by hand with the carriage as its argument, so no passengers have to
        // board. The frame after it matters: two chimes of one clip in the same frame would sound
        // once and be counted as one.
        carriages->GetCarriage(i)->OnCarriageFull.Raise(carriages->GetCarriage(i));
        Frame();
    }
    // The first two carriages chime for themselves. The third completes the train, so the train's
    // own sound takes the place of a third chime.
    EXPECT_EQ(OneShots("carriage_full"), 2);
    EXPECT_EQ(OneShots("train_full"), 1);
}

TEST_F(SoundScenarioTest, TheRunningNoiseFollowsMovingTrainsPausesAndDestruction) {
    Play(testing_support::ThreeTracks(0));
    Seconds(1);
    // Taken once and used by all steps. After the step that destroys the second train its pointer
    // is stale, and no later step touches it.
    std::vector<game::Train*> trains = Trains();
    ASSERT_EQ(trains.size(), 3u);
    EXPECT_EQ(TrainMovingSound::CurrentlyMoving(), 3);
    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the trains are
        // handed in.
        void (*act)(std::vector<game::Train*>&);
        // Trains counted as moving after the step, and running noises heard: one however many
        // trains move, none when all stand.
        int moving;
        int noise;
    };
    // Each step starts from the state the last one left. From 3 moving, one stops: 2, and stopping
    // it again must not count twice. A pause gives 0, and resuming gives 2, not 3, as the stopped
    // train stays stopped. Destroying a moving one leaves 1, and stopping the last leaves 0.
    const Step steps[] = {
        {"one stops", [](auto& t) { t[0]->StopMoving(); }, 2, 1},
        {"the same one stops again", [](auto& t) { t[0]->StopMoving(); }, 2, 1},
        {"pause", [](auto&) { game::GamePauseManager::SetGamePaused(true); }, 0, 0},
        {"pause again", [](auto&) { game::GamePauseManager::SetGamePaused(true); }, 0, 0},
        {"resume", [](auto&) { game::GamePauseManager::SetGamePaused(false); }, 2, 1},
        {"a moving one is destroyed", [](auto& t) { engine::SceneObject::Destroy(t[1]->Object()); },
         1, 1},
        {"the last one stops", [](auto& t) { t[2]->StopMoving(); }, 0, 0},
        {"it goes again", [](auto& t) { t[2]->StartMoving(); }, 1, 1},
        // The destroyed train's handlers are bound to it: they are not called.
        {"pause with one gone", [](auto&) { game::GamePauseManager::SetGamePaused(true); }, 0, 0},
        {"resume with one gone", [](auto&) { game::GamePauseManager::SetGamePaused(false); }, 1, 1},
    };
    for (const Step& s : steps) {
        s.act(trains);
        // Half a second lets the noise start or stop before it is counted.
        Seconds(0.5);
        EXPECT_EQ(TrainMovingSound::CurrentlyMoving(), s.moving) << s.what;
        EXPECT_EQ(Voices("train_running"), s.noise) << s.what;
    }
}

TEST_F(SoundScenarioTest, StartAndStopSoundOnlyInsideTheFieldAndWarningsAtMostOncePerSecond) {
    Play(testing_support::ThreeTracks(0));
    Frames(10);
    game::Train* train = Trains().front();
    auto* sounds = train->Object().GetComponent<game::VehicleSounds>();
    // Ten frames in, the train has spawned but not yet come into the field. If it had, the silence
    // checked below would prove nothing.
    ASSERT_FALSE(sounds->WithinEndPointLimit());
    train->StopMoving();
    train->StartMoving();
    Seconds(0.2);
    // The sum is 0 only if neither the stop nor the start was heard.
    EXPECT_EQ(OneShots("train_stop") + OneShots("train_start"), 0) << "still outside the field";
    Seconds(5);
    ASSERT_TRUE(sounds->WithinEndPointLimit());
    train->StopMoving();
    Frame();
    EXPECT_EQ(OneShots("train_stop"), 1);
    auto* detection = train->Object().GetComponent<game::VehicleDetection>();
    // The train may already have warned of a real vehicle on its way in, so only what is added
    // from here counts.
    int before = OneShots("train_warning_1") + OneShots("train_warning_2");
    detection->OnVehicleDetected.Raise(detection);
    // The second event comes 24 frames later, so the rule of one clip per frame cannot be what
    // drops it; the limit of one warning per second must.
    Seconds(0.4);
    detection->OnVehicleDetected.Raise(detection);
    EXPECT_EQ(OneShots("train_warning_1") + OneShots("train_warning_2"), before + 1);
}

TEST_F(SoundScenarioTest, MusicRunsOnIntoARestartAndCrossFadesIntoTheNextLevel) {
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
    Seconds(1);
    ASSERT_EQ(Voices("music_level_1"), 1);
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));  // restart
    Seconds(1);
    // Counts every start of the clip in the record. A count of playing voices would still be 1 if
    // the music had been stopped and started again.
    EXPECT_EQ(testing_support::Count(engine::SoundEvent::Kind::Play, "music_level_1"), 1)
        << "the same clip runs on";
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(1));
    // Halfway through the 3 s fade, when both pieces are playing. The 1.6 s that follow bring it
    // to 3.1 s, just past the end.
    Seconds(1.5);
    EXPECT_EQ(Voices("music_level_1"), 1) << "fading out";
    EXPECT_EQ(Voices("music_level_2"), 1) << "fading in";
    Seconds(1.6);
    EXPECT_EQ(Voices("music_level_1"), 0) << "stopped once 3 s have passed";
    EXPECT_EQ(Voices("music_level_2"), 1);
}

TEST_F(SoundScenarioTest, ThePauseMenuMuteSilencesEffectsAndIsStored) {
    game::SettingsSave::Init();
    Play(testing_support::ThreeTracks(0));
    Seconds(1);
    SoundManager::ToggleSoundVolume();  // what the pause menu's sound button does
    SoundManager::PlaySound(engine::Audio::Clip("star"));
    // A muted sound is still started and recorded, only with no gain, so the newest entry is the
    // star just played.
    EXPECT_EQ(engine::Audio::History().back().Gain, 0);
    // The fallback has both switches on, so a sound switch that reads off can only come from the
    // stored settings.
    auto settings = game::SaveManager::LoadLocal(game::SettingsSave::SettingCode,
                                                 game::SettingsSaveClass{true, true});
    EXPECT_FALSE(settings.sound);
    EXPECT_TRUE(settings.music);
}

// The hint pop-up's mute: silent while it lasts, the player's switches never written.
TEST_F(SoundScenarioTest, ATemporaryMuteSilencesEverythingAndStoresNothing) {
    game::SettingsSave::Init();
    // Stored before the mute so there is something to compare with. The load at the end falls back
    // to both off, so a true can only come from this save.
    game::SettingsSave::Save();  // the player's switches, both on
    Play(testing_support::ThreeTracks(0));
    Seconds(1);
    int saves = 0;
    // Counts signals that the volume changed, which a temporary mute must not raise.
    SoundManager::OnSoundVolumeChanged().Subscribe([&] { ++saves; });
    SoundManager::SetTemporarilyMuted(true);
    SoundManager::PlaySound(engine::Audio::Clip("star"));
    EXPECT_EQ(engine::Audio::History().back().Gain, 0);
    SoundManager::SetTemporarilyMuted(false);
    Frame();  // one clip started twice in one frame plays once
    SoundManager::PlaySound(engine::Audio::Clip("star"));
    EXPECT_GT(engine::Audio::History().back().Gain, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(game::SaveManager::LoadLocal(game::SettingsSave::SettingCode,
                                             game::SettingsSaveClass{false, false})
                    .sound);
}

TEST_F(SoundScenarioTest, TheLevelEndFadeLeavesTheStoredSwitchesUntouched) {
    game::SettingsSave::Init();
    game::SettingsSave::Save();  // the player's switches, both on
    int saves = 0;
    SoundManager::OnSoundVolumeChanged().Subscribe([&] { ++saves; });
    PlayLevelOneSolved();
    ASSERT_FALSE(game::LevelManager::Instance()->LevelActive());
    // The fade is looked at twice: 1.5 s after the end it is well down, and 2 s later it is back
    // at full.
    Seconds(1.5);
    EXPECT_LT(game::SoundRegistry::FadeFactor(game::GameSoundType::Sound), 0.6f) << "fading";
    Seconds(2);
    EXPECT_EQ(game::SoundRegistry::FadeFactor(game::GameSoundType::Sound), 1) << "and back";
    EXPECT_EQ(saves, 0);
    // The fade is a factor of its own beside the player's volume, which stays at 1 throughout.
    EXPECT_EQ(SoundManager::GlobalSoundVolume(), 1);
    auto settings = game::SaveManager::LoadLocal(game::SettingsSave::SettingCode,
                                                 game::SettingsSaveClass{false, false});
    EXPECT_TRUE(settings.sound);
    EXPECT_TRUE(settings.music);
}

TEST_F(SoundScenarioTest, ALevelEndingInItsLastSecondsCutsTheCountdownOff) {
    Play(testing_support::ThreeTracks(0, 10, 30));
    Seconds(6);
    // The countdown must already be sounding, or its silence after the crash would show nothing.
    ASSERT_EQ(Voices("timer_countdown"), 1);
    // The crash is reported directly, which ends the level at a known moment without steering two
    // trains into each other.
    game::LevelManager::Instance()->VehicleCrashed(*Trains().front());
    Frame();
    EXPECT_EQ(Voices("timer_countdown"), 0);
    EXPECT_EQ(OneShots("timer_half"), 1);
}

TEST_F(SoundScenarioTest, AButtonOfTheMainMenuClicksAndItsMusicCrossFadesIntoTheLevel) {
    std::string error;
    // The texts are loaded before the menu scene that shows them.
    ASSERT_TRUE(game::LocalizationManager::LoadTable(error)) << error;
    game::Level0Manager::AcceptForRun();  // no privacy notice over the menu
    // With the intro switched off, the test need not wait for it before pressing the button.
    game::MainMenuIntro::SetPlayAnimation(false);
    engine::SceneManager::LoadScene(2);  // the main menu
    Seconds(1);
    ASSERT_EQ(Voices("music_menu"), 1);
    // The layout is brought up to date first, so the button's rectangle is the one on screen.
    engine::UiSystem::Refresh();
    engine::RectTransform* button = engine::UiSystem::Find("main_play");
    ASSERT_NE(button, nullptr);
    const engine::UiRect& r = button->PixelRect();
    // The rectangle is already in screen pixels, as the input is, so the camera plays no part. A
    // button at x 100 with width 200 is pressed at 200.
    engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // Press and release go into separate frames, so the button sees a press before the release
    // that completes the click.
    engine::Input::Push(engine::Input::Kind::Down, centre);
    Frame();
    engine::Input::Push(engine::Input::Kind::Up, centre);
    Frame();
    EXPECT_EQ(OneShots("button_click"), 1);
    // Waits until the menu music has faded out and then stops at once. The limit of 600 frames, 10
    // s, keeps a fade that never ends from hanging the test.
    for (int i = 0; i < 60 * 10 && Voices("music_menu") > 0; ++i) Frame();
    // The data folder was emptied in SetUp, so no progress is stored and play leads to the
    // tutorial, not to a level.
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tutorial") << "a fresh player's play";
    EXPECT_EQ(Voices("music_level_1"), 1) << "the tutorial's music took over";
}

TEST_F(SoundScenarioTest, ASnapSoundsOncePerTrackAndAConnectorTakenAgainForgetsItsTrack) {
    Play(testing_support::ThreeTracks(0));
    Seconds(3);
    game::Train& train = *Trains().front();  // on track A, below B
    game::PathConnector* connector = nullptr;
    // Subscribed before the drag starts, since the connector appears during it and this event is
    // how the test gets hold of it.
    train.Object()
        .GetComponent<game::VehiclePathConnectorHandler>()
        ->OnPathConnectorSpawn.Subscribe([&](game::PathConnector* c) { connector = c; });
    auto pointer = [](engine::Input::Kind kind, engine::Vec2 world) {
        engine::Input::Push(
            kind, engine::Camera::Main()->WorldToScreen(world, engine::RenderSystem::ViewSize()));
    };
    engine::Vec2 front = train.FrontPosition();
    // Track B runs at height 0, so this point lies on it, 3 units ahead of the train.
    engine::Vec2 onB{front.x + 3, 0};
    pointer(engine::Input::Kind::Down, front);
    Frame();
    // A first move of 1.2 units towards the goal, whatever the distance. If the goal were (3, 4)
    // away, the direction would be (0.6, 0.8) and the step (0.72, 0.96).
    pointer(engine::Input::Kind::Move, front + (onB - front).Normalized() * 1.2f);
    Frame();
    pointer(engine::Input::Kind::Move, onB);
    Frames(15);
    // Checked before it is used: if the drag made no connector, the test stops here instead of
    // following a null pointer.
    ASSERT_NE(connector, nullptr);
    ASSERT_NE(connector->SnappedPath(), nullptr) << "track B under the finger";
    EXPECT_EQ(OneShots("route_snap"), 1);
    // The finger has not moved, so another 15 frames on the same track must add no sound.
    Frames(15);
    EXPECT_EQ(OneShots("route_snap"), 1) << "held on the same track: no second snap";
    connector->Object().SetActive(false);  // what a pool does to a connector it hands out again
    connector->Object().SetActive(true);
    // The finger is still down over track B. If the connector remembered its old track, the count
    // would stay at 1.
    Frames(2);
    EXPECT_EQ(OneShots("route_snap"), 2) << "taken again, it snaps afresh";
}

}  // namespace
