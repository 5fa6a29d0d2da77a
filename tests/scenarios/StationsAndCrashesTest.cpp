// Crashes, boarding and stations on level scenes played headless.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/core/SpawnManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Passenger.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/routes/InputManager.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/templates/StationTemplates.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCarriageManager.h"
#include "game/vehicles/VehicleCollision.h"
#include "game/vehicles/VehicleMovement.h"
#include "support/EngineFixture.h"

namespace {

// Each test describes a level as data, lets Play build it and then steps the frames by hand. The
// spawners and managers reached through Instance() are looked up after Play, because they come
// with the scene it loads.
class StationsAndCrashesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    void Play(const game::LevelData& level) {
        // The builder holds its own copy of the level because a loaded scene is built only at the
        // next frame. The Frame() below brings the level into being, so callers can use its
        // managers at once.
        engine::SceneManager::Register(
            50, "Test", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
        engine::SceneManager::LoadScene(50);
        Frame();
    }
    static game::TrackData Straight(
        std::string id, engine::Vec2 from, engine::Vec2 to,
        std::optional<game::VerticalDirection> stations = std::nullopt) {
        return {std::move(id), {from, to}, std::nullopt, false, std::pair{0.08f, 0.92f}, stations};
    }
    // A red and a blue train that meet in the middle.
    static game::LevelData CrossingTracks() {
        game::LevelData level;
        // No delay lets both trains out together. Their tracks cross at (0, 0), halfway along
        // each, so two like trains starting at the same time reach the middle at once.
        level.spawnDelay = {0, 0};
        level.tracks = {Straight("A", {-8, -8}, {8, 8}), Straight("B", {-8, 8}, {8, -8})};
        level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 2, 2, true},
                        {game::ColorType::Blue, "B", game::SpawnEnd::Start, 2, 2, true}};
        return level;
    }
};

TEST_F(StationsAndCrashesTest, TrainsMeetingOnCrossingTracksBothCrashOnce) {
    Play(CrossingTracks());
    std::vector<game::LevelResult> results;
    game::LevelManager::Instance()->OnLevelOver.Subscribe(
        [&](game::LevelResult r) { results.push_back(r); });
    Frames(2);  // both trains are out
    ASSERT_EQ(game::TrainSpawner::Instance()->Spawned().size(), 2u);
    int deaths = 0;
    for (const auto& train : game::TrainSpawner::Instance()->Spawned())
        train->OnVehicleDead().Subscribe([&] { ++deaths; });
    // Twelve seconds at 60 frames a second, which leaves time after the crash for a second,
    // unwanted report to show.
    Frames(60 * 12);
    // Comparing the whole list checks the count as well: a second report would make it two long.
    EXPECT_EQ(results, std::vector<game::LevelResult>{game::LevelResult::Crashed});
    EXPECT_EQ(deaths, 2) << "each train once";
    EXPECT_FALSE(game::InputManager::Instance()->ReceiveInput()) << "a crash switches input off";
    for (const auto& train : game::TrainSpawner::Instance()->Spawned()) {
        for (auto* part : train->Object().GetComponentsInChildren<game::VehicleCollision>()) {
            EXPECT_FALSE(part->Enabled());
            EXPECT_FALSE(part->collider->isTrigger) << "wrecks turn solid";
        }
    }
}

TEST_F(StationsAndCrashesTest, WrecksStayWhereTheyCrashedAndReportNotMoving) {
    Play(CrossingTracks());
    Frames(2);
    const auto& trains = game::TrainSpawner::Instance()->Spawned();
    ASSERT_EQ(trains.size(), 2u);
    std::vector<engine::Vec2> atCrash;
    // Lists the position of each moving part, train by train, so entry i of two calls is the same
    // part as long as the trains and their parts stay.
    auto parts = [&] {
        std::vector<engine::Vec2> at;
        for (const auto& train : trains)
            for (auto* part : train->Object().GetComponentsInChildren<game::VehicleMovement>())
                at.push_back(part->Object().transform.Position().XY());
        return at;
    };
    // The positions are taken inside the event, at the moment the level ends, and not after the
    // rest of the twelve seconds, in which a wreck could already have slid.
    game::LevelManager::Instance()->OnLevelOver.Subscribe(
        [&](game::LevelResult) { atCrash = parts(); });
    Frames(60 * 12);
    ASSERT_FALSE(atCrash.empty()) << "the trains crashed";
    Frames(60 * 60);
    std::vector<engine::Vec2> later = parts();
    ASSERT_EQ(later.size(), atCrash.size());
    // A minute is 3600 frames, so a steady drift of just 0.001 a frame would add up to 3.6 and
    // fail the 0.1 limit.
    for (size_t i = 0; i < later.size(); ++i)
        EXPECT_LT(engine::Vec2::Distance(later[i], atCrash[i]), 0.1f) << "part " << i;
    for (const auto& train : trains) EXPECT_FALSE(train->IsMoving());
}

TEST_F(StationsAndCrashesTest, TrainsOutsideTheFieldQueueInsteadOfCrashing) {
    game::LevelData level;
    level.spawnDelay = {1.5f, 1.5f};
    level.tracks = {
        {"A", {{-13, 0}, {13, 0}}, std::nullopt, false, std::pair{0.45f, 0.92f}, std::nullopt}};
    level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 1, 1, true},
                    {game::ColorType::Blue, "A", game::SpawnEnd::Start, 1, 1, true}};
    Play(level);
    Frames(60 * 3);
    game::Train& first = *game::TrainSpawner::Instance()->Spawned()[0];
    first.StopMoving();  // held before the entrance, say
    // Five seconds give the second train, 1.5 seconds behind, time to come up to the standing one.
    Frames(60 * 5);
    ASSERT_EQ(game::TrainSpawner::Instance()->Spawned().size(), 2u);
    game::Train& second = *game::TrainSpawner::Instance()->Spawned()[1];
    EXPECT_FALSE(second.IsMoving()) << "it stopped behind the first";
    EXPECT_TRUE(game::LevelManager::Instance()->LevelActive()) << "no crash";
    // Only the first train is told to go; the second has to set off by itself.
    first.StartMoving();
    Frames(60 * 4);
    EXPECT_TRUE(second.IsMoving()) << "and set off when the way was clear";
    EXPECT_TRUE(game::LevelManager::Instance()->LevelActive());
}

TEST_F(StationsAndCrashesTest, ATrainPassingItsStationBoardsOneCarriageAtATime) {
    game::LevelData level;
    level.tracks = {Straight("A", {-13, 0}, {13, 0}, game::VerticalDirection::Top)};
    level.trains = {{game::ColorType::Green, "A", game::SpawnEnd::Start, 2, 2, true}};
    // One green station with exactly five passengers, and below it a goal of 30 that would take
    // six such stations.
    level.stationTypes = {{game::ColorType::Green, 1}};
    level.passengers = {5, 5};
    level.goal = 30;
    Play(level);
    auto& spawner = *game::StationSpawner::Instance();
    Frames(3);
    ASSERT_EQ(spawner.Stations().size(), 1u);
    game::Station& station = *spawner.Stations()[0];
    EXPECT_EQ(station.PassengersCount(), 5);
    EXPECT_FALSE(station.IsOverlappingAnything());
    int emptied = 0;
    station.OnStationEmpty.Subscribe([&] { ++emptied; });
    Frames(60 * 14);
    auto* progress = game::TimedModeProgressManager::Instance();
    // Lower bounds, since the station may fill again after it was emptied and board more than its
    // first five.
    EXPECT_GE(progress->Score(), 5);
    EXPECT_GE(emptied, 1);
    game::Train& train = *game::TrainSpawner::Instance()->Spawned()[0];
    // Each point has to be a passenger aboard: with a score of 5, carriage 0 holds 5 and carriage
    // 1 holds 0.
    EXPECT_EQ(train.CarriageManager()->GetCarriage(0)->TotalPassenger() +
                  train.CarriageManager()->GetCarriage(1)->TotalPassenger(),
              progress->Score());
    EXPECT_EQ(train.CarriageManager()->GetCarriage(1)->TotalPassenger(), 0)
        << "the first fills first";
}

// A passenger keeps its colour once found; one put in its place is found again.
TEST_F(StationsAndCrashesTest, APassengerBoardsOnlyCarriersOfItsColourAlsoAfterARepaint) {
    Play(CrossingTracks());
    Frames(2);
    const auto& trains = game::TrainSpawner::Instance()->Spawned();
    ASSERT_EQ(trains.size(), 2u);
    game::VehiclePassengerCarrier* red = trains[0]->CarriageManager()->GetCarriage(0)->Carrier();
    game::VehiclePassengerCarrier* blue = trains[1]->CarriageManager()->GetCarriage(0)->Carrier();
    ASSERT_TRUE(red && blue);
    if (red->GetColorType()->MyColorType() != game::ColorType::Red) std::swap(red, blue);
    // The tracks span y from -8 to 8, so at y = 12 no train runs over the rider.
    game::Passenger* rider =
        game::SpawnManager::Spawn(game::StationTemplates::PassengerOf(), engine::Vec3{0, 12});
    ASSERT_NE(rider, nullptr);
    rider->SetColor(game::ColorType::Blue);
    rider->GetOnVehicle(red);
    EXPECT_TRUE(rider->Active()) << "not a carrier of its colour";
    engine::SceneObject::Destroy(*rider->Object().GetComponent<game::GameColorType>());
    // The frame in between lets the destroyed component go before another of its type is added, so
    // a new lookup cannot find the old one.
    Frame();
    rider->Object().AddComponent<game::GameColorType>().SetColor(game::ColorType::Red);
    // A rider still remembering blue would board here and turn inactive.
    rider->GetOnVehicle(blue);
    EXPECT_TRUE(rider->Active()) << "blue no more";
    rider->GetOnVehicle(red);
    EXPECT_FALSE(rider->Active()) << "boards as the red it now is";
}

TEST_F(StationsAndCrashesTest,
       APassengerUnderAVehicleDiesAndEmptiedStationsMoveWithoutOverlapping) {
    game::LevelData level;
    // Stations lie above the track at y = -3 and below the one at y = 3, so both tracks place
    // theirs in the same strip of 6 units, where they could overlap.
    level.tracks = {Straight("A", {-13, -3}, {13, -3}, game::VerticalDirection::Top),
                    Straight("B", {-13, 3}, {13, 3}, game::VerticalDirection::Down)};
    level.trains = {{game::ColorType::Red, "A", game::SpawnEnd::Start, 1, 1, true}};
    // No passenger here is red, so none can board the only train; the blue victim can only be run
    // over.
    level.stationTypes = {{game::ColorType::Blue, 2}, {game::ColorType::Yellow, 2}};
    Play(level);
    Frames(5);
    // A blue passenger standing on the red train's track.
    game::Passenger* victim =
        game::SpawnManager::Spawn(game::StationTemplates::PassengerOf(), engine::Vec3{-2, -3});
    ASSERT_NE(victim, nullptr);
    victim->SetColor(game::ColorType::Blue);
    int died = 0;
    victim->OnDead = [&](game::Passenger*) { ++died; };
    auto& spawner = *game::StationSpawner::Instance();
    // Each round takes all stations away and gives their replacements 20 frames, a third of a
    // second, before they are checked.
    for (int round = 0; round < 5; ++round) {
        spawner.DespawnAllStations();
        Frames(20);
        for (game::Station* station : spawner.Stations())
            EXPECT_FALSE(station->IsOverlappingAnything()) << "round " << round;
    }
    Frames(60 * 10);
    // The callback counts each death, so being hit again by a later part of the train would show
    // up as 2.
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(victim->Active());
}

}  // namespace
