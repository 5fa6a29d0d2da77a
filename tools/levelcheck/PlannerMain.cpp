// The planning player of the level checker: plays one level headless and, every
// second, tries each tap and drag it could make on copies of the running game (forked
// processes that play on for a few seconds without input), then makes the best one. It
// writes what it did as an --input script, so the game itself can replay the win.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/core/SaveLogsToFile.h"
#include "game/launch/GameSession.h"
#include "game/launch/GameStatics.h"
#include "game/launch/RunReport.h"
#include "game/launch/SavesOpen.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizationManager.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Passenger.h"
#include "game/passengers/Station.h"
#include "game/passengers/StationSpawner.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/TrackBuilder.h"
#include "game/track/Path.h"
#include "game/track/PathPoints.h"
#include "game/vehicles/Train.h"

namespace {

using Kind = engine::Input::Kind;
constexpr double kFrame = engine::HeadlessHost::kFrameSeconds;

struct Step {
    double t;
    Kind kind;
    engine::Vec2 at;
};

// Input made so far, pushed when due as an --input script would push it.
std::vector<Step> schedule;
size_t nextStep = 0;

void PushDue() {
    const engine::Camera* camera = engine::Camera::Main();
    double now = engine::Time::GameTime();
    while (nextStep < schedule.size() && schedule[nextStep].t <= now + 1e-9) {
        const Step& s = schedule[nextStep++];
        if (camera)
            engine::Input::Push(s.kind,
                                camera->WorldToScreen(s.at, engine::RenderSystem::ViewSize()));
    }
}

struct Action {
    enum { None, Tap, Drag } kind = None;
    size_t train = 0;
    engine::Vec2 to;
};

game::Train* TrainAt(size_t index) {
    game::TrainSpawner* spawner = game::TrainSpawner::Instance();
    if (!spawner || index >= spawner->Spawned().size()) return nullptr;
    return spawner->Spawned()[index].Get();
}

bool InView(engine::Vec2 p, float margin) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec2 centre = camera->Object().transform.Position().XY();
    engine::Vec2 half = camera->HalfExtents();
    return std::abs(p.x - centre.x) < half.x - margin && std::abs(p.y - centre.y) < half.y - margin;
}

// Times are whole frames after `start`, as a finger's would be.
void Append(const Action& action, double start) {
    game::Train* train = TrainAt(action.train);
    if (!train || action.kind == Action::None) return;
    if (action.kind == Action::Tap) {
        schedule.push_back({start, Kind::Down, train->Position()});
        schedule.push_back({start + 6 * kFrame, Kind::Up, train->Position()});
        return;
    }
    // Where the front will be on the frame the finger lands.
    engine::Vec2 from =
        train->FrontPosition() + train->ForwardDirection() * (train->IsMoving() ? 0.05f : 0.0f);
    schedule.push_back({start, Kind::Down, from});
    constexpr int kMoves = 8;
    for (int i = 1; i <= kMoves; ++i)
        schedule.push_back({start + i * kFrame, Kind::Move,
                            from + (action.to - from) * (static_cast<float>(i) / kMoves)});
    schedule.push_back({start + (kMoves + 6) * kFrame, Kind::Up, action.to});
}

std::vector<Action> Candidates() {
    std::vector<Action> actions{{}};
    game::TrainSpawner* spawner = game::TrainSpawner::Instance();
    if (!spawner) return actions;
    auto tracks = game::TrackBuilder::TracksOf(engine::SceneManager::ActiveScene());
    for (size_t i = 0; i < spawner->Spawned().size(); ++i) {
        game::Train* train = spawner->Spawned()[i].Get();
        if (!train || !InView(train->Position(), 0.3f)) continue;
        actions.push_back({Action::Tap, i, {}});
        engine::Vec2 front = train->FrontPosition(), ahead = train->ForwardDirection();
        for (const auto& [id, path] : tracks) {
            if (path == train->CurrentPath()) continue;
            // Join points a little ahead of the front, nearest first, a few a track.
            std::vector<std::pair<float, engine::Vec2>> joins;
            game::PathPoints& points = path->GetPathPoints();
            const auto& list = points.ToList();
            for (int k = 0; k < list.Count(); k += 6) {
                engine::Vec2 p = list[k].XY();
                engine::Vec2 d = p - front;
                float length = d.Length();
                if (length < 1.2f || length > 7.0f || !InView(p, 0.4f)) continue;
                if (d.x * ahead.x + d.y * ahead.y < 0.35f * length) continue;
                joins.emplace_back(length, p);
            }
            std::sort(joins.begin(), joins.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            // Spread out: skip joins close to one already taken.
            std::vector<engine::Vec2> taken;
            for (const auto& [length, p] : joins) {
                bool near = false;
                for (engine::Vec2 q : taken) near = near || (p - q).Length() < 1.5f;
                if (near) continue;
                taken.push_back(p);
                actions.push_back({Action::Drag, i, p});
                if (taken.size() == 3) break;
            }
        }
    }
    return actions;
}

// What a few seconds more of the game are worth: boarded passengers, a train on the
// track of a waiting station of its colour, or near one; a crash is the worst, the
// later the less bad.
double Worth() {
    game::LevelManager* level = game::LevelManager::Instance();
    game::TimedModeProgressManager* progress = game::TimedModeProgressManager::Instance();
    if (level && level->Result() == game::LevelResult::Crashed)
        return -1e6 + engine::Time::GameTime();
    double worth = progress ? 100.0 * progress->Score() : 0;
    if (level && level->Result() == game::LevelResult::Success) worth += 1e5;
    game::TrainSpawner* spawner = game::TrainSpawner::Instance();
    game::StationSpawner* stations = game::StationSpawner::Instance();
    if (!spawner || !stations) return worth;
    for (const auto& ref : spawner->Spawned()) {
        game::Train* train = ref.Get();
        if (!train) continue;
        const auto* color = train->Object().GetComponent<game::GameColorType>();
        if (train->IsMoving()) worth += 3;
        // Nearer its colour's nearest waiting station: a first step toward a far track.
        float nearest = 30;
        for (game::Station* station : stations->Stations()) {
            if (!color || station->colorType != color->colorType || station->PassengersCount() <= 0)
                continue;
            if (station->GetPath() == train->CurrentPath()) worth += 20;
            nearest = std::min(
                nearest,
                (station->Object().transform.Position().XY() - train->Position()).Length());
        }
        worth -= nearest;
    }
    return worth;
}

// Waiting passengers of two stations nearer than half the spacing of a row, or outside
// the view.
int StationFaults() {
    game::StationSpawner* spawner = game::StationSpawner::Instance();
    if (!spawner) return 0;
    std::vector<std::pair<const game::Station*, engine::Vec2>> waiting;
    for (const game::Station* station : spawner->Stations())
        for (const game::Passenger* p :
             station->Object().GetComponentsInChildren<game::Passenger>())
            if (p->Object().ActiveInHierarchy() && p->AtStation() == station)
                waiting.emplace_back(station, p->Object().transform.Position().XY());
    int faults = 0;
    auto fault = [&faults](const char* what, engine::Vec2 at) {
        ++faults;
        std::fprintf(stderr, "tramvale_planner: %.1f s: a waiting passenger %s at (%.1f, %.1f)\n",
                     engine::Time::GameTime(), what, static_cast<double>(at.x),
                     static_cast<double>(at.y));
    };
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (!InView(waiting[i].second, 0.1f)) fault("outside the view", waiting[i].second);
        for (size_t j = i + 1; j < waiting.size(); ++j)
            if (waiting[i].first != waiting[j].first &&
                (waiting[i].second - waiting[j].second).Length() < 0.3f)
                fault("on another station's", waiting[i].second);
    }
    return faults;
}

// A tap that lands on the pause button (or a hint that opens) stops the game clock: the
// run would never reach `until`.
void PlayUntil(engine::Engine& engine, double until) {
    game::LevelManager* level = game::LevelManager::Instance();
    while (engine::Time::GameTime() + 1e-9 < until && level && level->LevelActive() &&
           engine::Time::TimeScale() > 0)
        engine.Frame(kFrame);
}

// Plays each action on a forked copy of the whole game, `jobs` copies at a time, and
// reads back what each is worth.
std::vector<double> TryOnCopies(engine::Engine& engine, const std::vector<Action>& actions,
                                double horizon, size_t jobs) {
    std::vector<double> worths(actions.size(), -1e9);
    for (size_t first = 0; first < actions.size(); first += jobs) {
        std::vector<std::pair<pid_t, int>> copies;
        for (size_t i = first; i < std::min(actions.size(), first + jobs); ++i) {
            int fds[2];
            if (pipe(fds) != 0) break;
            pid_t child = fork();
            if (child == 0) {
                close(fds[0]);
                // A copy has only this thread: the cloud mirror's worker, maybe holding its
                // lock at the fork, stayed behind, and a win's upload would wait for ever.
                game::SaveManager::UseCloud(nullptr);
                Append(actions[i], engine::Time::GameTime() + kFrame);
                PlayUntil(engine, engine::Time::GameTime() + horizon);
                double worth = engine::Time::TimeScale() > 0 ? Worth() : -1e9;
                ssize_t written = write(fds[1], &worth, sizeof worth);
                _exit(written == sizeof worth ? 0 : 1);
            }
            close(fds[1]);
            copies.emplace_back(child, fds[0]);
        }
        for (size_t k = 0; k < copies.size(); ++k) {
            auto [child, fd] = copies[k];
            double worth = -1e9;
            if (child < 0 || read(fd, &worth, sizeof worth) != sizeof worth) worth = -1e9;
            close(fd);
            if (child > 0) waitpid(child, nullptr, 0);
            worths[first + k] = worth;
        }
    }
    return worths;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    CLI::App app{"Plays a level with look-ahead and writes its input as a script",
                 "tramvale_planner"};
    int levelNumber = 0;
    std::string output;
    double horizon = 8, interval = 1;
    app.add_option("--level", levelNumber, "level 1-30, or 0 for the tutorial")->required();
    app.add_option("--output", output, "the --input script of the run")->required();
    app.add_option("--horizon", horizon, "seconds each copy plays on");
    app.add_option("--interval", interval, "seconds between choices");
    size_t jobs = 2;
    app.add_option("--jobs", jobs, "copies played at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    game::GameStatics::Reset();
    fs::path data = fs::temp_directory_path() / ("tramvale-planner-" + std::to_string(getpid()));
    std::string error;
    engine::DataFolder::SetAppName("tramvale");
    if (!engine::DataFolder::Set(data, error)) {
        std::fprintf(stderr, "tramvale_planner: %s\n", error.c_str());
        return 2;
    }
    int scene = levelNumber == 0 ? game::SceneLoader::FromLevelToScene(-1)
                                 : game::SceneLoader::FromLevelToScene(levelNumber - 1);
    nlohmann::json report;
    {
        // Set up as a headless `tramvale --level N` run is, so its replay matches.
        engine::Engine engine;
        engine::RenderSystem::SetHeadlessViewSize({1280, 720});
        engine::Random::Seed(1);
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::SceneObject::Create("Logs").AddComponent<game::SaveLogsToFile>();
        game::SavesOpen saves("");
        if (!game::LocalizationManager::LoadTable(error)) {
            std::fprintf(stderr, "tramvale_planner: %s\n", error.c_str());
            return 2;
        }
        engine::Engine::OnReadInput().Subscribe(PushDue);
        game::Level0Manager::AcceptForRun();
        engine::SceneManager::LoadScene(scene);

        double nextChoice = 0;
        int stationFaults = 0;
        game::LevelManager* level = nullptr;
        while (engine::Time::GameTime() < game::GameSession::kLongestHeadlessRun) {
            engine.Frame(kFrame);
            level = game::LevelManager::Instance();
            if (!level || !level->LevelActive() || engine::Time::TimeScale() <= 0) break;
            bool fingerBusy = nextStep < schedule.size();
            if (fingerBusy || engine::Time::GameTime() + 1e-9 < nextChoice) continue;
            stationFaults += StationFaults();
            std::vector<Action> actions = Candidates();
            std::vector<double> worths = TryOnCopies(engine, actions, horizon, jobs);
            // Doing nothing wins ties: it is the first candidate.
            size_t best = 0;
            for (size_t i = 1; i < actions.size(); ++i)
                if (worths[i] > worths[best] + 1e-6) best = i;
            Append(actions[best], engine::Time::GameTime() + kFrame);
            nextChoice = engine::Time::GameTime() + interval;
        }
        PlayUntil(engine, engine::Time::GameTime() + 1);
        report = game::RunReport::Collect();
        report["stationFaults"] = stationFaults;
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);

    FILE* file = std::fopen(output.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "tramvale_planner: %s: cannot write\n", output.c_str());
        return 2;
    }
    const char* names[] = {"down", "move", "up"};
    for (const Step& s : schedule)
        std::fprintf(file, "{\"t\":%.17g,\"type\":\"%s\",\"x\":%.9g,\"y\":%.9g}\n", s.t,
                     names[static_cast<int>(s.kind)], static_cast<double>(s.at.x),
                     static_cast<double>(s.at.y));
    std::fclose(file);
    std::printf("%s\n", nlohmann::json{{"result", report["result"]},
                                       {"stars", report["stars"]},
                                       {"score", report["score"]},
                                       {"goal", report["goal"]},
                                       {"simSeconds", report["simSeconds"]},
                                       {"stationFaults", report["stationFaults"]}}
                            .dump()
                            .c_str());
    return 0;
}
