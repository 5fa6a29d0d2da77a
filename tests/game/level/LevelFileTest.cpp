#include "game/level/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using nlohmann::json;

json Level(json track) {
    return {{"name", "t"}, {"tracks", json::array({track})}};
}

json GoodTrack() {
    return {{"id", "A"},
            {"points", {{0, 0}, {5, 1}}},
            {"handles", nullptr},
            {"ends", {0.1, 0.9}},
            {"stations", "top"}};
}

TEST(LevelFile, EveryShippedLevelLoads) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TRAMVALE_ASSETS "/levels")) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        auto level = game::LevelFile::Load(entry.path(), error);
        EXPECT_TRUE(level) << error;
        ++files;
    }
    EXPECT_GE(files, 1);
}

TEST(LevelFile, ReadsATrackWithAllItsFields) {
    std::string error;
    auto level = game::LevelFile::Parse(Level(GoodTrack()), "good.json", error);
    ASSERT_TRUE(level) << error;
    const game::TrackData& t = level->tracks[0];
    EXPECT_EQ(t.id, "A");
    EXPECT_EQ(t.points.size(), 2u);
    EXPECT_FALSE(t.handles);
    EXPECT_FLOAT_EQ(t.ends->second, 0.9f);
    EXPECT_EQ(t.stations, game::VerticalDirection::Top);
}

struct Bad {
    const char* field;
    json value;  // null removes the field
    const char* expected;
};

TEST(LevelFile, RefusesABrokenRuleNamingFileFieldAndReason) {
    const Bad cases[] = {
        {"points", json::array({{0, 0}}),
         "bad.json: tracks[0].points: a track needs at least two points"},
        {"points", json::array({{0, 0}, {1}}), "bad.json: tracks[0].points[1]: expected [x, y]"},
        {"ends", json::array({0.1, 1.5}), "bad.json: tracks[0].ends[1]: time 1.5 is outside 0..1"},
        {"ends", json::array({0.8, 0.2}),
         "bad.json: tracks[0].ends: the left end lies after the right end"},
        {"stations", "left",
         "bad.json: tracks[0].stations: expected \"top\" or \"down\", got \"left\""},
        {"handles", json::array({{{0, 0}, {1, 1}}}),
         "bad.json: tracks[0].handles: expected null or one [in, out] per point"},
        {"id", 7, "bad.json: tracks[0].id: expected a non-empty text"},
        {"closed", "yes", "bad.json: tracks[0].closed: expected true or false"},
        // Numbers the game cannot hold: refused, never wrapped or overflowed.
        {"points", json::array({{0, 0}, {1e300, 1}}),
         "bad.json: tracks[0].points[1]: 1e+300 lies outside -1000..1000"},
    };
    for (const Bad& c : cases) {
        json track = GoodTrack();
        track[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(game::LevelFile::Parse(Level(track), "bad.json", error)) << c.field;
        EXPECT_EQ(error, c.expected);
    }
    std::string error;
    json wrapping = Level(GoodTrack());
    wrapping["timed"] = {{"seconds", 4294967297}};
    EXPECT_FALSE(game::LevelFile::Parse(wrapping, "bad.json", error));
    EXPECT_EQ(error, "bad.json: timed.seconds: expected a whole number from 1 to 1000000");
    json twice = {{"tracks", {GoodTrack(), GoodTrack()}}};
    EXPECT_FALSE(game::LevelFile::Parse(twice, "bad.json", error));
    EXPECT_EQ(error, "bad.json: tracks[1].id: 'A' is used twice");
    EXPECT_FALSE(game::LevelFile::Load("/no/such/level.json", error));
    EXPECT_EQ(error, "/no/such/level.json: cannot read the file");
}

}  // namespace
