/*
 * Checks that level JSON is either turned into track data or refused with one exact message made
 * of the file, the path of the field and the reason. Small builders make a valid level in memory;
 * the refusal tests mostly put one bad value into it and hand it to Parse, while whatever concerns
 * real files goes through Load. The tests share no state, and those that write files put the
 * process id into the name, so that parallel runs stay apart.
 */
#include "game/level/LevelFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using nlohmann::json;

// json::array is spelled out because a braced list with a single json in it can be taken for a
// copy of that json instead of a list of one.
json Level(json track) {
    return {{"name", "t"}, {"tracks", json::array({track})}};
}

// The valid base that the refusal tests damage. It has no "closed", which may be left out, and its
// null handles are accepted as having none. Its length of about 5.1 units clears the minimum of 2.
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
    // Without this an empty folder would pass, as the loop would check nothing.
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

// Messages are compared whole, so wording, index and quoting are part of what is tested.
// "bad.json" is only a label passed to Parse; no such file is opened.
TEST(LevelFile, RefusesABrokenRuleNamingFileFieldAndReason) {
    // The path goes as deep as the fault: 1.5 is wrong by itself and is reported as ends[1], but
    // 0.8 and 0.2 are each in range and only their order is wrong, so the message names ends. The
    // handles case has one pair for two points.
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
        {"id", 7, "bad.json: tracks[0].id: expected a non-empty text of at most 32 characters"},
        {"closed", "yes", "bad.json: tracks[0].closed: expected true or false"},
        // Numbers the game cannot hold: refused, never wrapped or overflowed.
        {"points", json::array({{0, 0}, {1e300, 1}}),
         "bad.json: tracks[0].points[1]: 1e+300 lies outside -1000..1000"},
    };
    for (const Bad& c : cases) {
        // A fresh copy for each case, so that one fault can't hide behind the fault of the case
        // before.
        json track = GoodTrack();
        track[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(game::LevelFile::Parse(Level(track), "bad.json", error)) << c.field;
        EXPECT_EQ(error, c.expected);
    }
    std::string error;
    json wrapping = Level(GoodTrack());
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, a valid number of seconds, so the
    // range has to be checked on the full value.
    wrapping["timed"] = {{"seconds", 4294967297}};
    EXPECT_FALSE(game::LevelFile::Parse(wrapping, "bad.json", error));
    EXPECT_EQ(error, "bad.json: timed.seconds: expected a whole number from 1 to 86400");
    // The second track is the one blamed, so the index in the message is 1.
    json twice = {{"tracks", {GoodTrack(), GoodTrack()}}};
    EXPECT_FALSE(game::LevelFile::Parse(twice, "bad.json", error));
    EXPECT_EQ(error, "bad.json: tracks[1].id: 'A' is used twice");
    EXPECT_FALSE(game::LevelFile::Load("/no/such/level.json", error));
    EXPECT_EQ(error, "/no/such/level.json: cannot read the file");
}

// A track zig-zagging `n` times across the field, `width` units wide.
json ZigZag(int n, double width) {
    json points = json::array();
    // Even points lie on the left and odd ones on the right, so the length is about (n - 1) *
    // width. ZigZag(10, 20) has 9 legs and about 180 units, which one track may have; ZigZag(60,
    // 1900) is far too long although its x of 950 is still within -1000..1000.
    for (int i = 0; i < n; ++i) points.push_back({i % 2 ? width / 2 : -width / 2, -5 + 0.01 * i});
    return points;
}

// Each id is different, so the duplicate check stays out of the way, and each track is 20 units
// long: even 21 of them make 420, well below the joint limit of 1000.
json Tracks(int n) {
    json tracks = json::array();
    for (int i = 0; i < n; ++i)
        tracks.push_back({{"id", "T" + std::to_string(i)}, {"points", {{-10, 0}, {10, 0}}}});
    return tracks;
}

// Levels far beyond the game's scale: each would eat memory or time without end.
TEST(LevelFile, RefusesWhatDoesNotFitTheGame) {
    struct Case {
        const char* what;
        const char* pointer;  // where in a good level the value goes
        json value;
        const char* expected;
    };
    const Case cases[] = {
        {"a track of zero length wins on its own",
         "/tracks/0/points",
         {{1, 1}, {1, 1}},
         "tracks[0].points: the track is shorter than 2 units"},
        {"a track zig-zagging across the field", "/tracks/0/points", ZigZag(60, 1900),
         "tracks[0].points: the track is longer than 200 units"},
        {"too many points", "/tracks/0/points", ZigZag(65, 1),
         "tracks[0].points: a track has at most 64 points"},
        {"too many tracks", "/tracks", Tracks(21), "tracks: at most 20 tracks"},
        {"too much track in all", "/tracks",
         [] {
             // Six tracks of about 180 units come to 1080: each passes the limit of 200 for itself
             // and only the sum is too long.
             json tracks = Tracks(6);
             for (json& t : tracks) t["points"] = ZigZag(10, 20);
             return tracks;
         }(),
         "tracks: the tracks are longer than 1000 units together"},
        {"too many trains", "/trains",
         [] {
             json trains = json::array();
             for (int i = 0; i < 41; ++i) trains.push_back({{"color", "Red"}, {"track", "A"}});
             return trains;
         }(),
         "trains: at most 40 trains"},
        {"too many carriages", "/trains/0/carriages", 11,
         "trains[0].carriages: expected a whole number from 0 to 10"},
        {"too many endless carriages", "/trains/0/endlessCarriages", 1000000,
         "trains[0].endlessCarriages: expected a whole number from 0 to 10"},
        {"too many station types", "/stations/types",
         json::array({{{"color", "Red"}},
                      {{"color", "Red"}},
                      {{"color", "Red"}},
                      {{"color", "Red"}},
                      {{"color", "Red"}},
                      {{"color", "Red"}},
                      {{"color", "Red"}}}),
         "stations.types: at most 6 station types"},
        {"too many stations of a type", "/stations/types/0/count", 5,
         "stations.types[0].count: expected a whole number from 0 to 4"},
        {"passengers that hang the placement",
         "/stations/passengers",
         {10000, 10000},
         "stations.passengers: expected [min, max] whole numbers with 1 <= min <= max <= 20"},
        {"a timer beyond a day never moves", "/timed/seconds", 600000,
         "timed.seconds: expected a whole number from 1 to 86400"},
        {"a goal beyond reach", "/timed/goal", 10001,
         "timed.goal: expected a whole number from 1 to 10000"},
        {"an endless spawn delay",
         "/spawnDelay",
         {0, 1e300},
         "spawnDelay: expected [min, max] seconds with 0 <= min <= max <= 600"},
        {"a camera size beyond float", "/camera/size", 1e300,
         "camera.size: expected a number above 0 up to 1000"},
        {"no aspect", "/camera/aspect", 0, "camera.aspect: expected a number above 0 up to 10"},
    };
    for (const Case& c : cases) {
        // The first train and the first station type are there because some pointers reach into
        // them by index, as /trains/0/carriages does.
        json level = {{"tracks", json::array({GoodTrack()})},
                      {"trains", json::array({{{"color", "Red"}, {"track", "A"}}})},
                      {"stations", {{"types", json::array({{{"color", "Red"}}})}}},
                      {"timed", json::object()},
                      {"camera", json::object()}};
        // The pointer replaces a value or adds one that is missing, such as seconds in the empty
        // timed object. Replacing /tracks leaves the train on a track 'A' that is gone, yet the
        // message must still be the one about the tracks.
        level[json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(game::LevelFile::Parse(level, "big.json", error)) << c.what;
        EXPECT_EQ(error, std::string("big.json: ") + c.expected) << c.what;
    }
    std::string error;
    // Exactly 20 tracks and exactly 86400 seconds: both limits are inclusive.
    json edge = {{"tracks", Tracks(20)}, {"timed", {{"seconds", 86400}}}};
    EXPECT_TRUE(game::LevelFile::Parse(edge, "edge.json", error)) << error;
}

// A value nested 50,000 deep where a name or a number belongs: refused naming only the
// field and the kind of value (printing it would overflow the stack).
TEST(LevelFile, ADeeplyNestedValueIsRefusedByItsKind) {
    // The brackets balance, so the text is valid JSON and the refusal has to come from the check
    // of the field, not from a syntax error.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    struct Case {
        const char* text;  // "@" stands for the deep value
        const char* expected;
    };
    // For "tracks" the deep value is itself a list, so the complaint is about its first element,
    // tracks[0], which is a list and not an object.
    const Case cases[] = {
        {R"({"tracks": [{"id": "A", "points": [[0, 0], [5, 0]], "stations": @}]})",
         "tracks[0].stations: expected \"top\" or \"down\", got a list"},
        {R"({"tracks": [{"id": "A", "points": [[0, 0], [5, 0]]}], "trains": [{"color": @}]})",
         "trains[0].color: unknown colour a list"},
        {R"({"tracks": [{"id": "A", "points": [[0, 0], [5, 0]]}],
             "trains": [{"color": "Red", "track": "A", "from": @}]})",
         "trains[0].from: expected \"Start\", \"End\" or \"Both\", got a list"},
        {R"({"tracks": [{"id": "A", "points": [[0, 0], @]}]})",
         "tracks[0].points[1]: expected [x, y]"},
        {R"({"tracks": @})", "tracks[0]: expected an object"},
        {R"({"name": @, "tracks": [{"id": "A", "points": [[0, 0], [5, 0]]}]})",
         "name: expected a text"},
        {R"({"tracks": [{"id": "A", "points": [[0, 0], [5, 0]], "closed": @}]})",
         "tracks[0].closed: expected true or false"},
        {R"({"tracks": [{"id": "A", "points": [[0, 0], [5, 0]]}],
             "trains": [{"color": "Red", "track": "A", "active": @}]})",
         "trains[0].active: expected true or false"},
    };
    const std::string file =
        (std::filesystem::temp_directory_path() / ("deep-" + std::to_string(::getpid()) + ".json"))
            .string();
    for (const Case& c : cases) {
        std::string text = c.text;
        text.replace(text.find('@'), 1, deep);
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file) << text;
        std::string error;
        EXPECT_FALSE(game::LevelFile::Load(file, error)) << c.expected;
        EXPECT_EQ(error, file + ": " + c.expected);
    }
    std::filesystem::remove(file);
}

// Where a level file is expected, only a regular file of sane size is read: a folder, a
// FIFO or an endless device is refused at once, never waited on or read for ever.
TEST(LevelFile, OnlyARegularFileIsRead) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("tramvale-levels-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Opening a FIFO for reading normally blocks until someone writes to it, and nobody does here.
    // A Load that opened it first would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // One byte above the limit. The expected message also pins kLargestFile to 1048576.
    std::ofstream(folder / "huge.json") << std::string(game::LevelFile::kLargestFile + 1, ' ');
    const std::pair<fs::path, const char*> cases[] = {
        {folder, "not a regular file"},
        {folder / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder / "huge.json", "larger than 1048576 bytes"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(game::LevelFile::Load(path, error)) << path;
        EXPECT_EQ(error, path.string() + ": " + reason);
    }
    fs::remove_all(folder);
}

}  // namespace
