/*
 * Turns a command line into one run of the game and an exit status. Main parses the arguments and
 * Run does the rest in a fixed order: the dump modes return early, then the engine, random seed,
 * saves, translations, input and recorders are made ready before the first scene loads. A headless
 * or a windowed host drives the frames until StopCondition says stop. After that Run sends the
 * closing pause, finishes the recordings and collects the report. A step that fails gives its
 * reason to Refuse, whose status becomes the result.
 */
#include "game/launch/GameSession.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/app/WindowedHost.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ConfigFolder.h"
#include "engine/platform/CrashLog.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TextFile.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/UiSounds.h"
#include "game/core/GameLayers.h"
#include "game/core/SaveLogsToFile.h"
#include "game/effects/ReducedMotion.h"
#include "game/launch/GameStatics.h"
#include "game/launch/InputRecorder.h"
#include "game/launch/PlayBot.h"
#include "game/launch/RunReport.h"
#include "game/launch/RunTrace.h"
#include "game/launch/SavesOpen.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedUi.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/TrackBuilder.h"
#include "game/services/AchievementsManager.h"
#include "game/services/Firebase.h"
#include "game/services/LocalGameService.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/SDKManager.h"
#include "game/track/Path.h"

namespace game {
namespace {

uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Half a frame of slack, so that 120 frames of 1/60 s count as 2 s despite rounding.
// Without --run-seconds a headless run ends a second after its level does. Seconds of
// the run, as for the input script: a paused game still comes to its end.
std::function<bool()> StopCondition(const LaunchOptions& options) {
    double limit = options.runSeconds.value_or(GameSession::kLongestHeadlessRun);
    bool bounded = options.headless || options.runSeconds.has_value();
    bool untilLevelEnds = options.headless && !options.runSeconds;
    // The closure keeps its own copies of the limits. endedAt is its memory between calls: -1
    // until the level is first seen inactive, then the time of that frame.
    return [limit, bounded, untilLevelEnds, endedAt = -1.0]() mutable {
        if (engine::Application::QuitRequested()) return true;
        // A window without --run-seconds has no time limit and runs until it is asked to quit.
        if (!bounded) return false;
        constexpr double kSlack = 0.5 / 60;
        double now = engine::Time::RealTime();
        LevelManager* level = LevelManager::Instance();
        if (untilLevelEnds && level && !level->LevelActive() && endedAt < 0) endedAt = now;
        // A level that ends at 10 s stops the run at the first frame from about 10.992 s on.
        if (endedAt >= 0 && now + kSlack >= endedAt + 1) return true;
        // The longest headless run also caps a larger --run-seconds, in a window as well.
        return now + kSlack >= limit || now + kSlack >= GameSession::kLongestHeadlessRun;
    };
}

// The level file behind the first scene must load, or the run does not start.
bool CheckStartScene(const LaunchOptions& options) {
    if (!options.startScene) return true;
    std::filesystem::path file = SceneTable::LevelFileOf(*options.startScene);
    // No file behind the scene means there is nothing to check.
    if (file.empty()) return true;
    std::string error;
    if (LevelFile::Load(file, error)) return true;
    GameSession::Refuse(error);
    return false;
}

// The one picture a run may be asked for, taken at a time of the run (which a pause
// does not stop, as for the input script) or at the end.
struct Screenshot {
    std::string path;
    std::optional<double> at;
    std::string error;
    bool taken = false;

    bool Wanted() const { return !path.empty(); }
    bool Taken() const { return taken; }
    bool Due() const {
        // The same half frame of slack as in StopCondition: a picture asked for at 2 s is due from
        // about 1.992 s. Without a time it is never due.
        return Wanted() && !taken && at && engine::Time::RealTime() + 0.5 / 60 >= *at;
    }
    void Take() {
        // Set even if saving fails, so the picture is tried once; the reason stays in error, which
        // Run looks at after the frames have ended.
        taken = true;
        engine::RenderSystem::SaveScreenshot(path, error);
    }
};

// F12 in the window keeps the frame as the next free screenshots/shot-NNN.png in the
// data folder.
void ScreenshotOnKey() {
    static const int32_t key = engine::Input::KeyCode("F12");
    if (!engine::Input::KeyWentDown(key)) return;
    // The overloads that take an error code report a failure instead of throwing, so a folder that
    // cannot be made does not end the run.
    std::error_code failed;
    std::filesystem::path folder = engine::DataFolder::Path() / "screenshots";
    std::filesystem::create_directories(folder, failed);
    std::filesystem::path file;
    // The test looks at the name built in the pass before, which is why an empty file has to let
    // the first pass in. With 001 and 002 on disk the loop builds 003, finds it free and stops.
    for (int n = 1; n < 1000 && (file.empty() || std::filesystem::exists(file, failed)); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "shot-%03d.png", n);
        file = folder / name;
    }
    std::string error;
    if (!engine::RenderSystem::SaveScreenshot(file.string(), error))
        engine::Log::Warning("screenshot: " + error);
}

// The layout asked for with --ui-screen, over every scene of the run.
bool ShowUiScreen(const std::string& name, std::string& error) {
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped(name), error);
    if (!layout) return false;
    std::optional<engine::AnimatorLibrary> animations =
        engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!animations) return false;
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    LocalizedUi::Attach(canvas);
    UiSounds::Attach(canvas.Object());
    // Run calls this before it loads the first scene; without this line the canvas would go with
    // the scene it was built in.
    engine::SceneManager::DontDestroyOnLoad(canvas.Object());
    return true;
}

}  // namespace

// Needs neither the data folder nor the saves, so Run calls it before setting them up. The level
// file is loaded before the engine is made, so a bad file is refused early.
int GameSession::DumpTracks(const LaunchOptions& options) {
    std::string error;
    std::optional<LevelData> level = LevelFile::Load(options.levelFile, error);
    if (!level) return Refuse(error);
    engine::Engine engine;
    {
        // The inner scope closes the batch before the tracks are read below.
        engine::AwakeBatch batch;
        TrackBuilder::Build(*level);
    }
    nlohmann::json tracks = nlohmann::json::array();
    for (const auto& [id, path] : TrackBuilder::TracksOf(engine::SceneManager::ActiveScene())) {
        nlohmann::json points = nlohmann::json::array();
        // Just x and y are printed; z is dropped.
        for (const engine::Vec3& p : path->GetPathPoints().ToList()) points.push_back({p.x, p.y});
        tracks.push_back({{"id", id}, {"points", std::move(points)}});
    }
    if (!engine::TextFile::WriteStandardOutput(nlohmann::json{{"tracks", tracks}}.dump() + "\n",
                                               error))
        return Refuse("--dump-tracks: " + error);
    return 0;
}

namespace {

// Read from the dump itself, so that showing them changes nothing.
nlohmann::json AchievementsOf(const nlohmann::json& dump) {
    // A missing key or a refused entry counts as 0. Reading a const json adds no missing keys, so
    // the dump must hold both "cloud" and "local".
    auto counter = [&dump](const std::string& key) {
        const nlohmann::json& entry = dump["cloud"].value(key, nlohmann::json::object());
        return entry.value("refused", "").empty() ? entry.value("value", 0) : 0;
    };
    AchievementCounters counters{counter("passengerCollected"), counter("trainCrashed"),
                                 counter("winStreak")};
    for (int level = 0; level < SceneLoader::kLevelCount; ++level) {
        int stars = counter(LevelSaveCode::GetSaveCodeForTimedMode(level));
        // A comparison adds 1 when it holds, so a level counts for each tier it reaches: 2 stars
        // add to the one-star and two-star counts but not to the three-star one.
        counters.oneStarLevels += stars >= 1;
        counters.twoStarLevels += stars >= 2;
        counters.threeStarLevels += stars >= 3;
    }
    std::vector<std::string> unlocked;
    const nlohmann::json& list =
        dump["local"].value(LocalGameService::kAchievementsKey, nlohmann::json::object());
    // An entry of another type leaves the list empty, and items that are not strings are passed
    // over.
    if (list.value("type", "") == "list<string>" && list["value"].is_array())
        for (const nlohmann::json& id : list["value"])
            if (id.is_string()) unlocked.push_back(id);
    nlohmann::json achievements = nlohmann::json::array();
    for (const AchievementProgress& p : AchievementsManager::Progress(counters, unlocked))
        achievements.push_back({{"id", p.info->id},
                                {"unlocked", p.unlocked},
                                {"progress", p.current},
                                {"target", p.target}});
    return achievements;
}

}  // namespace

int GameSession::DumpSave() {
    std::string error;
    // A save that cannot be read and an output that cannot be written share the one refusal below,
    // as both leave their reason in error.
    std::optional<nlohmann::json> dump = SaveManager::Dump(error);
    if (dump) (*dump)["achievements"] = AchievementsOf(*dump);
    // Keys are whatever the file holds: bytes that are not UTF-8 are replaced.
    if (!dump ||
        !engine::TextFile::WriteStandardOutput(
            dump->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error))
        return Refuse("--dump-save: " + error);
    return 0;
}

int GameSession::DumpRemote() {
    SDKManager::InitializeFirebase();
    RemoteConfigData::Init();
    // The values are printed after the wait, not while the fetch is still under way.
    Firebase::WaitForFetch();
    std::string error;
    if (!engine::TextFile::WriteStandardOutput(RemoteConfigData::Dump().dump(2) + "\n", error))
        return Refuse("--dump-remote: " + error);
    return 0;
}

// Goes to the log and to the crash log, so that a crash record can be matched to its build.
std::string GameSession::VersionLine() {
    return std::string(kAppName) + " " + TRAMVALE_VERSION + " (revision " + TRAMVALE_REVISION + ")";
}

int GameSession::Run(const LaunchOptions& options) {
    // Comes before the settings below, which are kept in statics such as SceneTable's; clearing
    // them later could wipe what the command line asked for.
    GameStatics::Reset();
    if (options.dumpTracks) return DumpTracks(options);
    std::string error;
    engine::DataFolder::SetAppName(kAppName);
    // Has to come before the save dump, the crash file and the saves, which depend on the data
    // folder.
    if (!options.dataDir.empty() && !engine::DataFolder::Set(options.dataDir, error))
        return Refuse("--data-dir: " + error);
    if (options.dumpSave) return DumpSave();
    if (options.dumpRemote) return DumpRemote();
    // Comes before CheckStartScene, which asks SceneTable for the file behind the start scene.
    SceneTable::UseLevelFile(options.levelFile, options.levelFileSlot);
    if (!CheckStartScene(options)) return kExitRefused;
    // A picture that could not be kept is refused before the run, not after it.
    std::filesystem::path shotFolder = std::filesystem::path(options.screenshotPath).parent_path();
    std::error_code unreadable;
    // A bare file name has no folder part and needs no check.
    if (!options.screenshotPath.empty() && !shotFolder.empty() &&
        !std::filesystem::is_directory(shotFolder, unreadable))
        return Refuse("--screenshot: " + shotFolder.string() + ": no such folder");
    // Lives until Run returns. What is declared after it, such as the saves, the input script and
    // the window, is destroyed before it.
    engine::Engine engine;
    engine::RenderSystem::SetHeadlessViewSize(
        {static_cast<float>(options.width), static_cast<float>(options.height)});
    // A headless run without a seed takes 1, so it starts from the same random numbers each time;
    // a window takes the clock.
    engine::Random::Seed(options.seed.value_or(options.headless ? 1 : ClockSeed()));
    if (!options.headless)
        ReducedMotion::AskDesktopWith(engine::DesktopSettings::PrefersReducedMotion);
    GameLayers::ConfigurePhysics();
    SceneTable::RegisterAll();
    // Made ahead of the version line, so it is in place before Run logs anything.
    engine::SceneObject::Create("Logs").AddComponent<SaveLogsToFile>();
    engine::Log::Info(VersionLine());
    std::filesystem::path crashFile = engine::DataFolder::Path() / kCrashFileName;
    // The last run's record is taken out before Install is given the same file for this run.
    if (std::string record = engine::CrashLog::TakeRecord(crashFile); !record.empty())
        engine::Log::Warning("The last run crashed:\n" + record);
    engine::CrashLog::Install(crashFile, VersionLine());
    SavesOpen saves(options.cloudDir);
    if (options.mode) GameModeManager::ChangeGameMode(*options.mode, false);
    // A broken translation table is refused before the run, with its line and reason.
    if (!LocalizationManager::LoadTable(error) ||
        (!options.language.empty() && !LocalizationManager::UseForRun(options.language, error)))
        return Refuse(error);
    std::optional<engine::InputScript> script;
    if (!options.inputPath.empty()) {
        // Loaded before the first scene, so an unreadable script refuses the run at once.
        script = engine::InputScript::Load(options.inputPath, error);
        if (!script) return Refuse("--input: " + error);
        // The handler holds a reference to a local of Run, so the event must not be raised once
        // Run has returned.
        engine::Engine::OnReadInput().Subscribe(
            [&script] { script->PushDue(engine::Time::RealTime()); });
    }
    // The bot has a seed of its own, apart from the one given to the game's random numbers.
    if (options.botSeed)
        engine::SceneObject::Create("Bot").AddComponent<PlayBot>().Seed(*options.botSeed);
    // Stays null without a path to record to; otherwise the pointer is kept so that Finish can be
    // called after the last frame.
    InputRecorder* recorder = nullptr;
    if (!options.recordPath.empty()) {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<InputRecorder>();
        if (!recorder->Open(options.recordPath, error)) return Refuse("--record: " + error);
    }
    RunTrace* trace = nullptr;
    if (!options.tracePath.empty()) {
        // Opened ahead of the first scene like the recorder, so a file that cannot be opened costs
        // no run.
        trace = &engine::SceneObject::Create("Trace").AddComponent<RunTrace>();
        if (!trace->Open(options.tracePath, error)) return Refuse("--trace: " + error);
    }
    if (!options.uiScreen.empty() && !ShowUiScreen(options.uiScreen, error))
        return Refuse("--ui-screen: " + error);
    if (options.hideUi) engine::RenderSystem::SetScreenPass(nullptr);
    // Scripted runs go straight past the notice; only --accept-privacy consents, and
    // only for this run.
    if (options.acceptPrivacy) {
        SDKManager::AcceptForRun();
        Level0Manager::AcceptForRun();
    } else if (options.headless) {
        // SDKManager is not told anything here: the notice is passed over, but consent is not
        // given.
        Level0Manager::SkipForRun();
    }
    // Without a start scene the run begins at the preload scene. The bot, recorder, trace and
    // extra layout already exist by now.
    engine::SceneManager::LoadScene(options.startScene.value_or(SceneTable::kPreload));

    Screenshot screenshot{options.screenshotPath, options.screenshotAt, {}, false};
    std::optional<std::chrono::steady_clock::time_point> firstPresented;
    if (options.headless) {
        std::optional<engine::OffscreenTarget> target;
        // Made just for a picture: otherwise the run has no device to draw on, and effects such as
        // Shadow leave out work that would only be drawn.
        if (screenshot.Wanted()) target.emplace(options.width, options.height);
        engine::HeadlessHost(engine).Run(StopCondition(options), [&screenshot] {
            if (!screenshot.Due()) return;
            // Headless frames are not drawn as they pass, so one is drawn here for the picture.
            engine::RenderSystem::DrawFrame();
            screenshot.Take();
        });
        // Covers a picture with no time given as well as a time the run did not reach.
        if (screenshot.Wanted() && !screenshot.Taken()) {
            engine::RenderSystem::DrawFrame();
            screenshot.Take();
        }
    } else {
        engine::WindowSettings settings;
        settings.title = kWindowTitle;
        settings.width = options.width;
        settings.height = options.height;
        settings.fullscreen = options.fullscreen;
        // A window asked for on the command line is this run's only: scripted runs
        // leave the player's remembered window alone.
        std::filesystem::path config = engine::ConfigFolder::Path();
        if (!options.windowAsked && !config.empty())
            settings.placementFile = config / "window.json";
        engine::WindowedHost host(engine, settings);
        // A window that cannot open is no bad request.
        if (!host.Open(error)) return Refuse(error, 1);
        // The sound device opens once the first frame is on the screen, so start-up
        // never waits for it (what plays by then starts again on it); without one the
        // game plays on, silent.
        bool audioOpened = false;
        host.Run(StopCondition(options), [&screenshot, &host, &audioOpened] {
            if (screenshot.Due()) screenshot.Take();
            if (!audioOpened && host.FirstPresented()) {
                // Set before the attempt, so a device that will not open is tried once and warned
                // about once, not on every frame.
                audioOpened = true;
                std::string audioError;
                if (auto mixer = engine::MixerAudioBackend::Open(audioError))
                    engine::Audio::UseBackend(std::move(mixer));
                else
                    engine::Log::Warning(audioError);
            }
            ScreenshotOnKey();
        });
        // Copied out because the host ends with this block, while the report is put together after
        // it.
        firstPresented = host.FirstPresented();
    }
    // Closing is the last trip to the background: what is kept on pause gets written.
    engine.SendApplicationPause(true);
    // Looked at after the closing pause, so a picture that failed does not keep the saves from
    // being written.
    if (!screenshot.error.empty()) return Refuse("--screenshot: " + screenshot.error);
    if (recorder && !recorder->Finish(error)) return Refuse("--record: " + error);
    if (trace && !trace->Finish(error)) return Refuse("--trace: " + error);

    // One JSON object to a line on standard output.
    if (options.dumpUi)
        for (const nlohmann::ordered_json& line : engine::UiSystem::Dump())
            std::printf("%s\n", line.dump().c_str());

    // Collected while the engine and the saves are still alive; both end when Run returns.
    nlohmann::json report = RunReport::Collect();
    // On the monotonic clock, which a launching process can read too.
    if (firstPresented)
        report["firstFramePresentedMs"] =
            std::chrono::duration<double, std::milli>(firstPresented->time_since_epoch()).count();
    // Rounded to one decimal: 123.46 becomes 123.5. Where the peak cannot be read the key is left
    // out.
    if (std::optional<double> peak = engine::ProcessMemory::PeakResidentMb())
        report["peakRssMb"] = std::round(*peak * 10) / 10;
    // The report is collected in any case but written only when a path was given.
    if (!options.reportPath.empty() && !RunReport::Write(report, options.reportPath, error))
        return Refuse("--report: " + error);
    return 0;
}

int GameSession::Main(int argc, const char* const* argv) {
    // A reader gone from a pipe is a failed write (exit 2), not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    // Without options there is nothing to run: a non-zero code sends the text to standard error as
    // a refusal, while 0 prints it to standard output as a success.
    if (!parsed.options) {
        if (parsed.exitCode != 0) return Refuse(parsed.output, parsed.exitCode);
        std::fputs(parsed.output.c_str(), stdout);
        return 0;
    }
    return Run(*parsed.options);
}

int GameSession::Refuse(std::string_view reason, int exitStatus) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", kAppName, static_cast<int>(reason.size()), reason.data());
    return exitStatus;
}

}  // namespace game
