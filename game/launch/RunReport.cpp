/*
 * Takes a JSON snapshot of the running game and writes it out as text. Collect gathers everything
 * by asking the live singletons, and calls Trains and Stations for the two lists; Trains goes
 * through TrainState, which names the train's track through TrackName. Nothing is cached, so the
 * report shows what exists at the moment of the call. A singleton that is not there leaves its
 * field at a default or out of the report.
 */
#include "game/launch/RunReport.h"

#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TextFile.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/track/LevelTrack.h"
#include "game/track/Path.h"
#include "game/tutorial/TutorialManager.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {
namespace {

// Rounded to the microsecond: sums of frame times carry float noise.
double Rounded(double value) {
    // Scaled up, rounded to a whole number and scaled back: 12.3456789 becomes 12345678.9, then
    // 12345679, then 12.345679.
    return std::round(value * 1e6) / 1e6;
}

// A train without a carriage manager counts as carrying nobody.
int PassengersOn(Train& train) {
    int total = 0;
    if (TrainCarriageManager* carriages = train.CarriageManager())
        for (int i = 0; i < carriages->CarriageCount(); ++i)
            total += carriages->GetCarriage(i)->TotalPassenger();
    return total;
}

}  // namespace

nlohmann::json RunReport::Stations() {
    nlohmann::json stations = nlohmann::json::array();
    // With no spawner the result is an empty list, not null, so a reader can loop over it either
    // way. A negative passenger count is reported as 0.
    if (StationSpawner* spawner = StationSpawner::Instance())
        for (Station* station : spawner->Stations())
            stations.push_back({{"color", ColorName(station->colorType)},
                                {"track", TrackName(station->GetPath())},
                                {"passengers", std::max(0, station->PassengersCount())}});
    return stations;
}

nlohmann::json RunReport::TrackName(const Path* path) {
    // nullptr becomes a JSON null, which keeps "on no track" apart from the text "connector".
    if (!path) return nullptr;
    if (const auto* track = path->Object().GetComponent<LevelTrack>()) return track->Id;
    return "connector";
}

nlohmann::json RunReport::TrainState(Train& train) {
    // The colour component may be missing; the train is then listed under the name of
    // ColorType::None.
    const auto* color = train.Object().GetComponent<GameColorType>();
    engine::Vec2 at = train.Position();
    // The JSON library turns a braced list into an object when each element is a pair led by a
    // text, so the outer list is an object. The position holds two bare numbers and becomes the
    // array [x, y].
    nlohmann::json state = {
        {"color", ColorName(color ? color->colorType : ColorType::None)},
        {"position", {Rounded(at.x), Rounded(at.y)}},
        {"moving", train.IsMoving()},
        {"track", TrackName(train.CurrentPath())},
        {"carriages", train.CarriageManager() ? train.CarriageManager()->CarriageCount() : 0},
        {"passengers", PassengersOn(train)}};
    // The endless mode raises the cruising speed as passengers are collected.
    if (GameModeManager::CurrentGameMode() == GameMode::Endless)
        state["speed"] = Rounded(train.MaxSpeed());
    return state;
}

nlohmann::json RunReport::Trains() {
    nlohmann::json trains = nlohmann::json::array();
    // A ref whose train is gone yields null and is skipped, so a place in this list need not match
    // the place in Spawned(): with three refs and the first one dead, the second train is element
    // 0 here.
    if (TrainSpawner* spawner = TrainSpawner::Instance())
        for (const auto& ref : spawner->Spawned())
            if (Train* train = ref.Get()) trains.push_back(TrainState(*train));
    return trains;
}

nlohmann::json RunReport::Collect() {
    // These keys are set up front so that they are present whatever the scene holds. Only
    // tutorialStep and endlessScore are added on condition.
    nlohmann::json report = {{"result", nullptr},
                             {"stars", 0},
                             {"score", 0},
                             {"goal", nullptr},
                             {"timeRemaining", nullptr},
                             {"levelActive", false},
                             {"simSeconds", Rounded(engine::Time::GameTime())},
                             {"frames", engine::Time::FrameCount()},
                             {"trains", Trains()},
                             {"stations", Stations()},
                             {"scene", engine::SceneManager::ActiveScene().Name()},
                             {"ui", nullptr}};
    // With no canvas showing, "ui" stays null.
    if (engine::Canvas* top = engine::UiSystem::TopCanvas()) report["ui"] = top->Object().Name();
    bool endless = GameModeManager::CurrentGameMode() == GameMode::Endless;
    report["mode"] = endless ? "endless" : "timed";
    // An endless run is delivered as a success; the report says how it ended.
    if (LevelManager* level = LevelManager::Instance()) {
        report["levelActive"] = level->LevelActive();
        // The two modes keep their ending in different places. While there is no ending yet the
        // optional is empty and "result" stays null.
        std::optional<LevelResult> result = endless ? level->Cause() : level->Result();
        if (result) report["result"] = LevelResultName(*result);
    }
    // Steps counted from 1; 0 before the train came.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        report["tutorialStep"] = tutorial->CurrentStateIndex() + 1;
    if (endless) {
        EndlessModeLevelManager* manager = EndlessModeLevelManager::Instance();
        report["endlessScore"] = manager ? manager->Score() : 0;
        // Leaving here keeps stars and score at 0, and goal and timeRemaining at null, in an
        // endless report.
        return report;  // the timer and the goal are switched off
    }
    if (TimedModeProgressManager* progress = TimedModeProgressManager::Instance()) {
        report["stars"] = progress->StarCount();
        report["score"] = progress->Score();
        report["goal"] = progress->ScoreNeeded();
    }
    // The timer may have run slightly past zero in the last step; -0.01 is reported as 0.
    if (TimedModeLevelTimer* timer = TimedModeLevelTimer::Instance())
        report["timeRemaining"] = Rounded(std::max(0.0f, timer->TimeRemaining()));
    return report;
}

bool RunReport::Write(const nlohmann::json& report, const std::string& path, std::string& error) {
    std::string text = report.dump(2) + "\n";
    // The path "-" is taken as standard output before any file is touched.
    if (path == "-") return engine::TextFile::WriteStandardOutput(text, error);
    return engine::TextFile::WriteOutput(path, text, error);
}

}  // namespace game
