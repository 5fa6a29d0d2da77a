// Every level's stored solution, played by the game as `--input`, wins it with three
// stars; no level is won by leaving it alone; and every level fits the view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/launch/GameSession.h"
#include "game/level/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

class SolutionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder; the
        // removal clears what an earlier process with the same id left behind.
        folder = fs::temp_directory_path() / ("tramvale-solutions-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A headless run of `start` ("--level N" or "--tutorial"), with the script if any.
    nlohmann::json Play(std::vector<std::string> start, const std::string& script) {
        // Runs within one test share this report path and the data folder, so what one level
        // stores is there for the next.
        fs::path report = folder / "report.json";
        std::vector<std::string> args = {"tramvale",      "--headless", "--report",
                                         report.string(), "--data-dir", (folder / "data").string()};
        args.insert(args.end(), start.begin(), start.end());
        if (!script.empty()) args.insert(args.end(), {"--input", script});
        // These pointers borrow from the strings in args, which must not change or go away until
        // Main has returned.
        std::vector<const char*> argv;
        argv.reserve(args.size());
        for (const auto& a : args) argv.push_back(a.c_str());
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        // If the report is missing or broken, parse throws and the test fails there.
        EXPECT_EQ(game::GameSession::Main(static_cast<int>(argv.size()), argv.data()), 0);
        return nlohmann::json::parse(std::ifstream(report));
    }

    static std::string Solution(const std::string& name) {
        return std::string(TRAMVALE_TESTS) + "/solutions/" + name + ".jsonl";
    }
    static std::string LevelName(int level) {
        // Numbers are padded to two digits to match the file names: 7 gives level07, 12 gives
        // level12.
        return std::string(level < 10 ? "level0" : "level") + std::to_string(level);
    }

    fs::path folder;
};

TEST_F(SolutionsTest, EveryStoredSolutionWinsItsLevelWithThreeStars) {
    // Levels count from 1, so 0 is free to stand for the tutorial, which has its own switch and
    // script name.
    for (int level = 0; level <= game::SceneLoader::kLevelCount; ++level) {
        std::string name = level == 0 ? "tutorial" : LevelName(level);
        std::vector<std::string> start = {"--tutorial"};
        if (level > 0) start = {"--level", std::to_string(level)};
        nlohmann::json r = Play(start, Solution(name));
        EXPECT_EQ(r["result"], "Success") << name;
        EXPECT_EQ(r["stars"], 3) << name;
    }
}

TEST_F(SolutionsTest, NoLevelIsWonByDoingNothing) {
    for (int level = 1; level <= game::SceneLoader::kLevelCount; ++level) {
        nlohmann::json r = Play({"--level", std::to_string(level)}, "");
        EXPECT_NE(r["result"], "Success") << LevelName(level) << " won with no input";
        // A missing result reads as null, which also differs from "Success". Without this check a
        // run that never ended would count as not won.
        EXPECT_FALSE(r["result"].is_null()) << LevelName(level) << " never ended";
    }
}

}  // namespace

namespace {

// The view keeps its width at narrower screens, so the 16:9 rectangle is the field at
// any aspect. Between its end marks a track may reach just past its edge, where trains
// come in; a loop (no marks) keeps its road inside.
TEST_F(SolutionsTest, EveryLevelsTracksStayInTheViewBetweenTheirEndMarks) {
    constexpr double kPastTheEdge = 0.8, kRoadHalfWidth = 0.3;
    for (int level = 1; level <= game::SceneLoader::kLevelCount; ++level) {
        std::string file = std::string(TRAMVALE_ASSETS) + "/levels/" + LevelName(level) + ".json";
        nlohmann::json data = nlohmann::json::parse(std::ifstream(file));
        // The dump is printed to standard output, so it is captured there and parsed.
        testing::internal::CaptureStdout();
        const char* argv[] = {"tramvale", "--dump-tracks", "--level-file", file.c_str()};
        ASSERT_EQ(game::GameSession::Main(4, argv), 0) << file;
        nlohmann::json dump = nlohmann::json::parse(testing::internal::GetCapturedStdout());
        // The size is half the view's height, and size times aspect half its width. With size 5
        // and aspect 1.6 the view reaches 8 by 5 from its centre: a marked track may go to 8.8 by
        // 5.8, a loop only to 7.7 by 4.7.
        double size = data["camera"]["size"], aspect = data["camera"]["aspect"];
        double cx = data["camera"]["center"][0], cy = data["camera"]["center"][1];
        for (size_t t = 0; t < dump["tracks"].size(); ++t) {
            const nlohmann::json& points = dump["tracks"][t]["points"];
            // Tracks are paired by index, so the dump must list them in the order of the level
            // file.
            const nlohmann::json& track = data["tracks"][t];
            bool marked = track.contains("ends");
            double margin = marked ? kPastTheEdge : -kRoadHalfWidth;
            size_t last = points.size() - 1;
            auto at = [&](double time) {
                // A mark is a fraction of the way through the point list, rounded up to an index.
                // With last 99, marks 0.08 and 0.92 give points 8 and 92, and a mark of 1 gives
                // the last point.
                return static_cast<size_t>(std::ceil(time * static_cast<double>(last)));
            };
            size_t from = marked ? at(track["ends"][0]) : 0;
            size_t to = marked ? at(track["ends"][1]) : last;
            for (size_t i = from; i <= to && i <= last; ++i) {
                double x = points[i][0].get<double>() - cx, y = points[i][1].get<double>() - cy;
                EXPECT_TRUE(std::abs(x) <= size * aspect + margin && std::abs(y) <= size + margin)
                    << LevelName(level) << " track " << track["id"] << " at " << x << ", " << y;
                // One failure per track is enough; the points after it would mostly repeat it.
                if (std::abs(x) > size * aspect + margin || std::abs(y) > size + margin) break;
            }
        }
    }
}

}  // namespace
