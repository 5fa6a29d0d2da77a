// Runs every benchmark and the whole-run figures, prints them as a table beside their
// goals and writes them to results.json beside the binary: one flat object of named
// figures. `--bare-sdl-window FILE` is the yardstick child of the start-up figure,
// `--all-languages` the child of the memory figure of text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bench/AllLanguages.h"
#include "bench/BareWindow.h"
#include "bench/ProcessFigures.h"
#include "engine/platform/DataFolder.h"

namespace {

// Prints the usual console lines and also keeps every result by name, for main to add to, compare
// with the goals and save.
class Collector : public benchmark::ConsoleReporter {
public:
    // Sorted by name, which sets the order of the table and of results.json.
    std::map<std::string, double> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            name =
                name.substr(0, name.find('/'));  // "steady_frame/iterations:600" → "steady_frame"
            // The adjusted time is in the run's own unit, so dividing by the unit's multiplier
            // gives seconds: 2.5 ms / 1000 = 0.0025 s, stored again as 2.5 under "_ms".
            double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            switch (run.time_unit) {
                case benchmark::kMillisecond:
                    figures[name + "_ms"] = seconds * 1e3;
                    break;
                case benchmark::kMicrosecond:
                    figures[name + "_us"] = seconds * 1e6;
                    break;
                // Takes nanoseconds and also whole seconds, so a benchmark reported in seconds,
                // such as audio_mix, is stored in nanoseconds under "_ns".
                default:
                    figures[name + "_ns"] = seconds * 1e9;
                    break;
            }
            // Counters are stored without the benchmark's name in front, so their names must
            // differ between benchmarks; a later one with the same name replaces the earlier.
            for (const auto& [counter, value] : run.counters)
                if (counter != "points") figures[counter] = value;
        }
    }
};

// One row of the goals: `text` is only printed, `met` decides, so a changed limit must be changed
// in both.
struct Goal {
    const char* figure;
    const char* text;
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // constexpr.
    bool (*met)(double value);
};

// Figures that are ratios or differences of two others, so a noisy machine cancels out.
void AddRatios(std::map<std::string, double>& figures) {
    // Adds nothing when either figure is absent or the bottom one is not above zero. The counts
    // come first because operator[] would insert a missing figure as 0. With 300 ms over 250 ms
    // the ratio is 1.2.
    auto ratio = [&figures](const char* name, const char* top, const char* bottom) {
        if (figures.count(top) && figures.count(bottom) && figures[bottom] > 0)
            figures[name] = figures[top] / figures[bottom];
    };
    ratio("first_frame_vs_bare_sdl", "first_frame_ms", "bare_sdl_first_frame_ms");
    ratio("closest_index_precise_vs_fast", "closest_index_precise_ns", "closest_index_fast_ns");
    ratio("ui_frame_draw_vs_frame_draw", "ui_frame_draw_ms", "frame_draw_ms");
    if (figures.count("ui_frame_draw_ms") && figures.count("frame_draw_ms"))
        figures["ui_frame_draw_extra_ms"] = figures["ui_frame_draw_ms"] - figures["frame_draw_ms"];
    // The share of one frame at 60 a second, 16.67 ms: a steady frame of 5 ms gives 0.3.
    if (figures.count("steady_frame_ms"))
        figures["steady_frame_share_of_16_7_ms"] = figures["steady_frame_ms"] / (1000.0 / 60);
}

// Names must match the collected figures exactly. main walks the figures and not this table, so a
// goal whose figure was not produced prints no row.
constexpr Goal kGoals[] = {
    {"sim_step_p95_us", "<= 1000", [](double v) { return v <= 1000; }},
    {"sim_step_p95_us_stress", "<= 1000 (40 trains)", [](double v) { return v <= 1000; }},
    {"sim_step_scaling", "<= 1 (no worse than linear)", [](double v) { return v <= 1; }},
    {"allocs_per_frame_ours", "0", [](double v) { return v == 0; }},
    {"allocs_per_ui_frame_ours", "0", [](double v) { return v == 0; }},
    {"allocs_per_frame_sounds_ours", "0", [](double v) { return v == 0; }},
    {"audio_mix_cpu_share", "<= 2 (% of a core)", [](double v) { return v <= 2; }},
    {"allocs_per_menu_scroll_frame_ours", "0", [](double v) { return v == 0; }},
    {"allocs_per_frame_control_ours", ">= 1 (the counter counts)", [](double v) { return v >= 1; }},
    {"allocs_per_physics_step", "0", [](double v) { return v == 0; }},
    {"allocs_per_frame_timer_label_ours", "0", [](double v) { return v == 0; }},
    {"text_layout_us", "<= 200 (a few labels a frame fit in 1 ms)",
     [](double v) { return v <= 200; }},
    {"peak_rss_mb_headless_languages", "< 40", [](double v) { return v < 40; }},
    {"frame_draw_level03_ms", "<= 6 (level 3 with every effect, software, 1280x720)",
     [](double v) { return v <= 6; }},
    {"ui_frame_draw_extra_ms", "<= 1 (the display over frame_draw)",
     [](double v) { return v <= 1; }},
    {"first_frame_vs_bare_sdl", "<= 1.5", [](double v) { return v <= 1.5; }},
    {"sim_speed_x", ">= 1000 (level 30 in play, in process)", [](double v) { return v >= 1000; }},
    {"levelcheck_wall_s", "< 300", [](double v) { return v < 300; }},
    {"steady_frame_share_of_16_7_ms", "< 1", [](double v) { return v < 1; }},
};

// Returns null for a figure without a goal; main then prints its value alone.
const Goal* GoalOf(const std::string& figure) {
    for (const Goal& goal : kGoals)
        if (figure == goal.figure) return &goal;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before the data folder is set or the benchmarks start, so this child's start-up
    // time holds little besides SDL's own.
    if (argc == 3 && std::string_view(argv[1]) == "--bare-sdl-window")
        return bench::BareWindow(argv[2]);
    // Levels played here keep their saves beside the binary, away from the player's.
    std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
    std::string error;
    // Comes before both the languages child and the benchmarks, since both play levels.
    if (!engine::DataFolder::Set(here / "bench-data", error)) {
        std::fprintf(stderr, "tramvale_bench: %s\n", error.c_str());
        return 2;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--all-languages")
        return bench::AllLanguages(argv[2]);
    // Takes the library's own flags out of argv; argv[0] stays and is used again below.
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    // The path is made absolute because this binary is started again as a child by that path.
    bench::AddProcessFigures(collector.figures, std::filesystem::absolute(argv[0]));
    // Must follow both sources of figures: first_frame_ms comes from the child processes and
    // frame_draw_ms from the benchmarks.
    AddRatios(collector.figures);

    nlohmann::json results(collector.figures);
    std::filesystem::path out = here / "results.json";
    std::ofstream(out) << results.dump(2) << "\n";
    std::printf("\n%-36s %14s   %s\n", "figure", "value", "goal");
    for (const auto& [name, value] : collector.figures) {
        const Goal* goal = GoalOf(name);
        // A missed goal is only marked in the table; the exit status stays 0.
        std::printf("%-36s %14.3f   %s%s\n", name.c_str(), value, goal ? goal->text : "",
                    goal && !goal->met(value) ? "  MISSED" : "");
    }
    std::printf("written to %s\n", out.c_str());
    return 0;
}
