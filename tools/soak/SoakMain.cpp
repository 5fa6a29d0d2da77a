// The soak: a seeded stand-in player plays levels 1 to 3 again and again in one
// process for N minutes (built with the sanitizers by `make soak`). It fails on any
// error, assert or exception in the log, and when the heap in use after the levels of
// the last round has grown by more than a little since the first round; sanitizer
// reports end the process on their own.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/launch/PlayBot.h"
#include "game/launch/RunReport.h"
#include "game/launch/SavesOpen.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"

#if defined(__SANITIZE_ADDRESS__)
// From the ASan runtime (gcc ships no header for it): the heap its allocator holds live.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kLevels = 3;
// A level that neither ends nor crashes in this long is left for the next.
constexpr double kLongestLevel = 150;
// Growth a run may show without a leak: the log's and the store's caches settle.
constexpr double kAllowedGrowthMb = 1.0;

double HeapInUseMb() {
#if defined(__SANITIZE_ADDRESS__)
    size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    size_t bytes = mallinfo2().uordblks;
#endif
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Plays the level until it has been over for a second, as a headless run does.
std::string PlayLevel(engine::Engine& engine, int level) {
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(level - 1));
    engine.Frame(engine::HeadlessHost::kFrameSeconds);
    double started = engine::Time::GameTime(), endedAt = -1;
    while (engine::Time::GameTime() - started < kLongestLevel) {
        engine.Frame(engine::HeadlessHost::kFrameSeconds);
        game::LevelManager* manager = game::LevelManager::Instance();
        if (endedAt < 0 && manager && !manager->LevelActive()) endedAt = engine::Time::GameTime();
        if (endedAt >= 0 && engine::Time::GameTime() >= endedAt + 1) break;
    }
    nlohmann::json result = game::RunReport::Collect()["result"];
    return result.is_string() ? result.get<std::string>() : "Unfinished";
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    CLI::App app{"Plays levels 1-3 with a seeded stand-in player for a while", "tramvale_soak"};
    double minutes = 2;
    uint32_t seed = 1;
    app.add_option("--minutes", minutes, "how long to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the stand-in player and of the game");
    CLI11_PARSE(app, argc, argv);

    fs::path data = fs::temp_directory_path() / ("tramvale-soak-" + std::to_string(seed));
    fs::remove_all(data);
    std::string error;
    if (!engine::DataFolder::Set(data, error)) {
        std::fprintf(stderr, "tramvale_soak: %s\n", error.c_str());
        return 2;
    }
    int failures = 0;
    {
        engine::Engine engine;
        engine::Log::SetEchoLevel(engine::LogType::Exception);  // the listener prints the rest
        engine::Log::OnMessage().Subscribe([&failures](const engine::LogMessage& m) {
            if (m.type == engine::LogType::Log || m.type == engine::LogType::Warning) return;
            ++failures;
            std::fprintf(stderr, "soak: %s: %s\n%s\n", engine::LogTypeName(m.type).data(),
                         m.message.c_str(), m.stackTrace.c_str());
        });
        engine::Random::Seed(seed);
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        game::SavesOpen saves("");
        engine::SceneObject::Create("Bot").AddComponent<game::PlayBot>().Seed(seed);

        using Clock = std::chrono::steady_clock;
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(minutes * 60));
        // Heap in use after each level: the first round against the latest whole one.
        std::vector<double> firstRound, lastRound, thisRound;
        int played = 0;
        std::printf("%6s %5s %-10s %9s %11s\n", "played", "level", "result", "game s", "heap MB");
        while (Clock::now() < end) {
            thisRound.clear();
            for (int level = 1; level <= kLevels; ++level) {
                std::string result = PlayLevel(engine, level);
                thisRound.push_back(HeapInUseMb());
                std::printf("%6d %5d %-10s %9.1f %11.3f\n", ++played, level, result.c_str(),
                            engine::Time::GameTime(), thisRound.back());
                std::fflush(stdout);
            }
            (firstRound.empty() ? firstRound : lastRound) = thisRound;
        }
        auto mean = [](const std::vector<double>& v) {
            double sum = 0;
            for (double x : v) sum += x;
            return v.empty() ? 0 : sum / static_cast<double>(v.size());
        };
        double growth = lastRound.empty() ? 0 : mean(lastRound) - mean(firstRound);
        std::printf(
            "soak: %d levels, %.0f s of game time; heap in use after a level: %.3f MB in "
            "the first round, %.3f MB in the last, growth %.3f MB (allowed %.1f)\n",
            played, engine::Time::GameTime(), mean(firstRound), mean(lastRound), growth,
            kAllowedGrowthMb);
        if (growth > kAllowedGrowthMb) {
            std::fprintf(stderr, "soak: the heap keeps growing\n");
            ++failures;
        }
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    if (failures) std::fprintf(stderr, "soak: %d failures\n", failures);
    return failures ? 1 : 0;
}
