// Runs every benchmark, prints the figures as a table and writes them to results.json
// beside the binary: one flat object of named figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"

namespace {

class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            name =
                name.substr(0, name.find('/'));  // "steady_frame/iterations:600" → "steady_frame"
            double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            switch (run.time_unit) {
                case benchmark::kMillisecond:
                    figures[name + "_ms"] = seconds * 1e3;
                    break;
                case benchmark::kMicrosecond:
                    figures[name + "_us"] = seconds * 1e6;
                    break;
                default:
                    figures[name + "_ns"] = seconds * 1e9;
                    break;
            }
            for (const auto& [counter, value] : run.counters)
                if (counter != "points") figures[counter] = value;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Levels played here keep their saves beside the binary, away from the player's.
    std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
    std::string error;
    if (!engine::DataFolder::Set(here / "bench-data", error)) {
        std::fprintf(stderr, "tramvale_bench: %s\n", error.c_str());
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    nlohmann::json results(collector.figures);
    std::filesystem::path out = here / "results.json";
    std::ofstream(out) << results.dump(2) << "\n";
    std::printf("\n%-36s %14s\n", "figure", "value");
    for (const auto& [name, value] : collector.figures)
        std::printf("%-36s %14.3f\n", name.c_str(), value);
    if (collector.figures.count("closest_index_fast_ns") &&
        collector.figures.count("closest_index_precise_ns"))
        std::printf("%-36s %14.2f\n", "precise / fast (ratio)",
                    collector.figures["closest_index_precise_ns"] /
                        collector.figures["closest_index_fast_ns"]);
    std::printf("written to %s\n", out.c_str());
    return 0;
}
