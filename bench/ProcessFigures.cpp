/*
 * Measures what needs a fresh process: each figure comes from a child started by Run, timed from
 * outside or read from the JSON report the child leaves behind. The children run one after another
 * and share one report path, so a report must be read before the next run writes to it. A failed
 * run prints a message and leaves its figure out, and the rest go on. Windowed runs come last and
 * only with a display.
 */
#include "bench/ProcessFigures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts out as a failure, so Run can return early at any point and the readers of reports will
// give nothing.
struct ChildRun {
    bool ok = false;
    double startedMs = 0;  // monotonic clock just before the spawn
    double wallSeconds = 0;
};

// Milliseconds on the steady clock, the same clock the bare window's report uses, so times from
// parent and child can be subtracted.
double NowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// Runs `args` to its end with its output discarded.
ChildRun Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers refer into `args`, which outlives the spawn; the cast is there because
    // posix_spawn takes non-const char pointers.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applied in the child only: descriptors 1 and 2 are its standard output and error, so this
    // process keeps printing.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    run.startedMs = NowMs();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a path to the program. The
    // child inherits the environment, including the XDG_CONFIG_HOME set below.
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return run;
    // Runs from before the spawn to the end of the wait, so the child's start-up and shutdown
    // count.
    run.wallSeconds = (NowMs() - run.startedMs) / 1000;
    // A child ended by a signal counts as failed, like one with a non-zero status.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::optional<double> FirstFrameMs(const ChildRun& run, const fs::path& report) {
    std::ifstream in(report);
    // With exceptions off, a missing or broken report parses to a discarded value, which is not an
    // object, so the check below returns nothing.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!run.ok || !document.is_object() || !document.contains("firstFramePresentedMs"))
        return std::nullopt;
    // The report holds a point in time, not a duration: presented at 5250 with the spawn at 5000
    // gives 250 ms.
    return document["firstFramePresentedMs"].get<double>() - run.startedMs;
}

// The game's own account of its peak memory: wait4's would include what this bench held
// when it started the run.
std::optional<double> PeakRssMb(const ChildRun& run, const fs::path& report) {
    std::ifstream in(report);
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!run.ok || !document.is_object() || !document.contains("peakRssMb")) return std::nullopt;
    return document["peakRssMb"].get<double>();
}

// The game's start-up is that of the preload scene with its privacy notice drawn: with
// no answer given, the run ends on the notice.
bool EndedOnTheNotice(const fs::path& report) {
    std::ifstream in(report);
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    return document.is_object() && document.value("scene", "") == "Preload" &&
           document.contains("ui") && document["ui"] == "privacy";
}

// Median of ten start-ups, or nothing when any of them failed.
std::optional<double> MedianFirstFrame(std::vector<std::string> args, const fs::path& report) {
    std::vector<double> times;
    for (int i = 0; i < 10; ++i) {
        // Removed before each start, so a run that writes no report cannot be credited with the
        // one before it.
        fs::remove(report);
        std::optional<double> ms = FirstFrameMs(Run(args), report);
        if (!ms) return std::nullopt;
        times.push_back(*ms);
    }
    std::sort(times.begin(), times.end());
    // Ten sorted times have two middle ones, the fifth and sixth, and their mean is the median.
    return (times[4] + times[5]) / 2;
}

}  // namespace

// `self` must be absolute, as the game, the data folder and the report are all found from it. With
// the bench in build/bench, the game is expected at build/tramvale.
void AddProcessFigures(std::map<std::string, double>& figures, const fs::path& self) {
    const fs::path here = self.parent_path();
    const std::string game = (here.parent_path() / "tramvale").string();
    const std::string data = (here / "bench-data").string();
    const std::string solution = std::string(TRAMVALE_TESTS) + "/solutions/level01.jsonl";
    const std::string busiest = std::string(TRAMVALE_TESTS) + "/solutions/level30.jsonl";
    const fs::path report = here / "bench-report.json";
    // The windowed runs keep their window in a folder of their own, never the player's.
    setenv("XDG_CONFIG_HOME", (here / "bench-config").c_str(), 1);
    auto failed = [](const char* what) {
        std::fprintf(stderr, "tramvale_bench: %s failed\n", what);
    };

    std::printf("whole runs: headless level 1 for 60 s, level 30 for 75 s of game time\n");
    ChildRun headless =
        Run({game, "--headless", "--level", "1", "--input", solution, "--run-seconds", "60",
             "--data-dir", data, "--report", report.string()});
    if (auto mb = PeakRssMb(headless, report))
        figures["peak_rss_mb_headless"] = *mb;
    else
        failed("the headless run of level 1");
    std::printf("a headless run showing the test screen in all twenty languages\n");
    ChildRun languages = Run({self.string(), "--all-languages", report.string()});
    if (auto mb = PeakRssMb(languages, report))
        figures["peak_rss_mb_headless_languages"] = *mb;
    else
        failed("the run in all twenty languages");
    // The busiest level with its six trains: its solution wins at 75.6 s, so the whole run
    // is the level in play, never the score screen.
    ChildRun busy = Run({game, "--headless", "--level", "30", "--input", busiest, "--run-seconds",
                         "75", "--data-dir", data});
    // Game seconds per real second with the process's start-up included: 75 s played in 0.05 s
    // gives 1500.
    if (busy.ok)
        figures["sim_speed_x_process"] = 75 / busy.wallSeconds;
    else
        failed("the headless run of level 30");

    std::printf("the level checker over every level (about a minute)\n");
    const std::string source = fs::path(TRAMVALE_TESTS).parent_path().string();
    ChildRun check =
        Run({"/usr/bin/python3", source + "/tools/levelcheck/levelcheck.py", "--build",
             here.parent_path().string(), "--json", (here / "levelcheck.json").string(), "--svg",
             (here / "levelcheck.svg").string()});
    // The checker's exit status decides: if it fails, its time is not recorded.
    if (check.ok)
        figures["levelcheck_wall_s"] = check.wallSeconds;
    else
        failed("make levelcheck");

    // Everything below opens a window; the figures gathered so far are kept.
    if (!std::getenv("DISPLAY")) {
        std::printf(
            "no DISPLAY: start-up and windowed memory skipped (make bench uses xvfb-run)\n");
        return;
    }
    std::printf(
        "windowed: 10 start-ups of the game and of a bare SDL window, then 60 s of level 1\n");
    // No level is named and each run is cut at 0.05 s, since only the first frame matters.
    std::optional<double> start = MedianFirstFrame(
        {game, "--run-seconds", "0.05", "--report", report.string(), "--data-dir", data}, report);
    // Only the last of the ten reports is still there, so the check for the notice looks at that
    // run alone.
    if (start && EndedOnTheNotice(report))
        figures["first_frame_ms"] = *start;
    else
        failed("a windowed start-up of the game on its privacy notice");
    if (auto ms = MedianFirstFrame({self.string(), "--bare-sdl-window", report.string()}, report))
        figures["bare_sdl_first_frame_ms"] = *ms;
    else
        failed("a bare SDL window");
    // The bare window wrote to the same path; its report must be gone before the game's is read.
    fs::remove(report);
    ChildRun windowed = Run({game, "--level", "1", "--input", solution, "--run-seconds", "60",
                             "--data-dir", data, "--report", report.string()});
    if (auto mb = PeakRssMb(windowed, report))
        figures["peak_rss_mb_windowed"] = *mb;
    else
        failed("the windowed run of level 1");
}

}  // namespace bench
