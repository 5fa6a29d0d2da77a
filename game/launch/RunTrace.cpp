/*
 * Records a run as it happens: handlers append to the shared events list, and the end of each
 * fixed step writes that list out with the trains and empties it. Awake hooks the scene change and
 * the step end; WatchLevel then attaches to the singletons of the scene that became active, and
 * WatchTrain and WatchStation to trains and stations as they appear. Sounds are not subscribed to
 * but fetched from the audio log just before a line is built.
 */
#include "game/launch/RunTrace.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/launch/RunReport.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void RunTrace::Awake() {
    // The recorder has to outlive scene loads, since it holds the output and the events not yet
    // written.
    engine::SceneManager::DontDestroyOnLoad(Object());
    // A new scene brings new singletons, so they are looked up again at each change. A scene that
    // is already active when Awake runs is not watched by this.
    engine::SceneManager::OnActiveSceneChanged().Subscribe(
        *this, [this](engine::Scene&) { WatchLevel(); });
    engine::Engine::OnFixedStepEnd().Subscribe(*this, [this] { WriteStep(); });
}

void RunTrace::WatchLevel() {
    if (TrainSpawner* spawner = TrainSpawner::Instance()) {
        spawner->OnSpawn.Subscribe(*this, [this, spawner](Vehicle* vehicle) {
            // The spawner announces vehicles in general; one that is not a train leaves no spawn
            // event.
            auto* train = dynamic_cast<Train*>(vehicle);
            if (!train) return;
            // This counts on the spawner having added the train to Spawned() before raising the
            // event: with three entries the newest train is number 2. Later events carry the same
            // number.
            int index = static_cast<int>(spawner->Spawned().size()) - 1;
            events.push_back({{"event", "spawn"},
                              {"train", index},
                              {"color", RunReport::TrainState(*train)["color"]},
                              {"track", RunReport::TrackName(train->CurrentPath())}});
            WatchTrain(*train, index);
        });
    }
    if (LevelManager* level = LevelManager::Instance()) {
        level->OnLevelOver.Subscribe(*this, [this](LevelResult result) {
            events.push_back({{"event", "levelOver"}, {"result", LevelResultName(result)}});
        });
        level->OnAnyVehicleCrashed.Subscribe(*this, [this](Vehicle* vehicle) {
            events.push_back({{"event", "crash"}, {"color", ColorNameOf(vehicle)}});
        });
    }
    if (TimedModeProgressManager* progress = TimedModeProgressManager::Instance())
        progress->OnProgressChanged.Subscribe(*this, [this, progress](float) {
            // The handler ignores the float it is given and reads the score from the manager, so
            // the line shows the score at the time of the event.
            events.push_back({{"event", "boarding"}, {"score", progress->Score()}});
        });
    if (StationSpawner* stations = StationSpawner::Instance()) {
        // Stations are watched from their spawn event on, so this subscription has to be in place
        // before the spawner makes them.
        stations->OnStationSpawned.Subscribe(*this,
                                             [this](Station* station) { WatchStation(*station); });
        stations->OnStationMoved.Subscribe(*this, [this](Station* station) {
            events.push_back({{"event", "stationMoved"}, {"color", ColorName(station->colorType)}});
        });
    }
}

std::string RunTrace::ColorNameOf(Vehicle* vehicle) {
    // The colour is sought through the parents, unlike in TrainState, which looks on the train's
    // own object. A null vehicle, or one with no colour found, gets the name of ColorType::None.
    auto* color = vehicle ? vehicle->Object().GetComponentInParent<GameColorType>() : nullptr;
    return std::string(ColorName(color ? color->colorType : ColorType::None));
}

void RunTrace::WatchStation(Station& station) {
    station.OnPassengerDied.Subscribe(*this, [this, &station] {
        events.push_back({{"event", "passengerDied"}, {"color", ColorName(station.colorType)}});
    });
    station.OnStationEmpty.Subscribe(*this, [this, &station] {
        events.push_back({{"event", "stationEmptied"}, {"color", ColorName(station.colorType)}});
    });
}

void RunTrace::WatchTrain(Train& train, int index) {
    train.OnLoopCompleted().Subscribe(*this, [this, index] {
        events.push_back({{"event", "loopCompleted"}, {"train", index}});
    });
    // The handler keeps its own `last`, starting at the path the train spawned on, which the spawn
    // event has already reported. Paths A, A, B after a spawn on A give a single trackChanged, for
    // B.
    if (VehicleMovement* engineMovement = train.Movement())
        engineMovement->OnCurrentPathChange.Subscribe(
            *this, [this, index, last = train.CurrentPath()](Path* path) mutable {
                if (path == last) return;  // a loop-back takes the same track again
                last = path;
                events.push_back({{"event", "trackChanged"},
                                  {"train", index},
                                  {"track", RunReport::TrackName(path)}});
            });
}

void RunTrace::AddSounds() {
    engine::Audio::ForEachSince(soundsWritten, [this](const engine::SoundEvent& e) {
        // The number of the last sound copied is kept, so the next step resumes from there.
        soundsWritten = e.Sequence;
        const char* what = e.What == engine::SoundEvent::Kind::Stop      ? "soundStopped"
                           : e.What == engine::SoundEvent::Kind::OneShot ? "soundOneShot"
                                                                         : "soundStarted";
        // The gain is kept to thousandths: 0.70710677 becomes 707.10677, then 707, then 0.707. A
        // sound without a clip gets an empty name.
        events.push_back({{"event", what},
                          {"clip", e.Clip ? e.Clip->Name : ""},
                          {"gain", std::round(static_cast<double>(e.Gain) * 1000) / 1000}});
    });
}

void RunTrace::WriteStep() {
    // Returning before the events are touched keeps those raised before the file is open; they go
    // out with the first line written.
    if (!output.IsOpen()) return;
    // This must come before the line is built, because the sounds are added to the events that the
    // line takes over.
    AddSounds();
    nlohmann::json line = {{"t", std::round(engine::Time::GameTime() * 1e6) / 1e6},
                           {"trains", RunReport::Trains()},
                           {"events", std::move(events)}};
    // The moved-from value is left null; without a fresh array a step with no events would show
    // null instead of an empty list.
    events = nlohmann::json::array();
    // dump() without an indent puts the whole step on one line, so a reader can parse the file
    // line by line.
    std::fputs(line.dump().append("\n").c_str(), output.Handle());
}

}  // namespace game
