/*
 * Turns a level's JSON into a LevelData, or into an error text naming the file and the field at
 * fault. Load reads and parses the text and hands it to Parse, which works through the document
 * with one reader per part. The readers throw a Refusal carrying the field's path, and Parse alone
 * catches it, so no exception of this kind leaves it. Tracks are read first, because trains refer
 * to them by id and stations need a track with a side.
 */
#include "game/level/LevelFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

#include "engine/curve/BezierPath.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/TextFile.h"

namespace game {

// Returns a pointer into `tracks`, valid only until that list changes; null when no id matches
// exactly.
const TrackData* LevelData::FindTrack(const std::string& id) const {
    for (const TrackData& t : tracks)
        if (t.id == id) return &t;
    return nullptr;
}

namespace {

using nlohmann::json;

std::string Number(double value) {
    char text[32];
    // %g drops trailing zeros, so limits read naturally in messages: 1000 gives "1000" and 0.5
    // gives "0.5".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

using Refusal = engine::JsonRefusal;

// A refused value is named by its kind, never printed: it may be nested thousands deep
// or megabytes long. A short text is quoted, as a misspelt name is the usual mistake.
std::string Kind(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            // The replacing error handler matters: by default dump throws on text that is not
            // valid UTF-8, and the refusal would be lost.
            return text.size() <= 32
                       ? json(text).dump(-1, ' ', false, json::error_handler_t::replace)
                       : "a long text";
        }
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// The field of an object, or `absent`: read in place, never copied (a copy recurses).
const json& Field(const json& object, const char* name) {
    // A missing field and an explicit null look the same through this overload. Readers that must
    // tell them apart ask contains() first.
    static const json kNull;
    auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}
const json& Field(const json& object, const char* name, const json& absent) {
    // `absent` is returned by reference, so it has to outlive the result; callers pass the
    // constants below, not temporaries.
    auto found = object.find(name);
    return found == object.end() ? absent : *found;
}
const json kFalse = false, kTrue = true, kStart = "Start", kNone = json::array();

// Far beyond any field, and still a track that samples into a sane number of points.
constexpr double kFarthest = 1000;

engine::Vec2 ReadPoint(const json& value, const std::string& field) {
    // The tests run left to right: the elements are looked at only once the value is known to be a
    // list of two.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Refusal(field, "expected [x, y]");
    // The limit is tested as a double, before narrowing to float. 1000 itself passes and 1000.5 is
    // refused.
    for (const json& v : value)
        if (std::abs(v.get<double>()) > kFarthest)
            throw Refusal(field, v.dump() + " lies outside -1000..1000");
    return {value[0].get<float>(), value[1].get<float>()};
}

float ReadTime(const json& value, const std::string& field) {
    if (!value.is_number()) throw Refusal(field, "expected a number");
    float t = value.get<float>();
    // Both ends are allowed, so 0 and 1 are valid times.
    if (t < 0 || t > 1) throw Refusal(field, "time " + value.dump() + " is outside 0..1");
    return t;
}

TrackData ReadTrack(const json& value, const std::string& field) {
    if (!value.is_object()) throw Refusal(field, "expected an object");
    TrackData track;
    const json& id = Field(value, "id");
    // A missing id reads as null and fails the first test, which also keeps get_ref from throwing
    // on a value that is not a text.
    if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
        id.get_ref<const std::string&>().size() > LevelFile::kLongestId)
        throw Refusal(field + ".id", "expected a non-empty text of at most " +
                                         std::to_string(LevelFile::kLongestId) + " characters");
    track.id = id;

    const json& points = Field(value, "points");
    if (!points.is_array()) throw Refusal(field + ".points", "expected a list of [x, y]");
    if (points.size() < 2) throw Refusal(field + ".points", "a track needs at least two points");
    // The cap is tested before the loop, so an oversized list is refused without reading its
    // points.
    if (points.size() > LevelFile::kMostPoints)
        throw Refusal(field + ".points",
                      "a track has at most " + std::to_string(LevelFile::kMostPoints) + " points");
    for (size_t i = 0; i < points.size(); ++i)
        track.points.push_back(ReadPoint(points[i], field + ".points[" + std::to_string(i) + "]"));

    const json& handles = Field(value, "handles");
    // Null and absent both leave the track without handles.
    if (!handles.is_null()) {
        // One pair per point is required, because handles[i] belongs to points[i].
        if (!handles.is_array() || handles.size() != points.size())
            throw Refusal(field + ".handles", "expected null or one [in, out] per point");
        std::vector<std::pair<engine::Vec2, engine::Vec2>> pairs;
        for (size_t i = 0; i < handles.size(); ++i) {
            std::string at = field + ".handles[" + std::to_string(i) + "]";
            if (!handles[i].is_array() || handles[i].size() != 2)
                throw Refusal(at, "expected [in, out]");
            // Handles pass through ReadPoint and so keep to the same coordinate limit as the
            // points.
            pairs.emplace_back(ReadPoint(handles[i][0], at + "[0]"),
                               ReadPoint(handles[i][1], at + "[1]"));
        }
        track.handles = std::move(pairs);
    }

    const json& closed = Field(value, "closed", kFalse);
    if (!closed.is_boolean()) throw Refusal(field + ".closed", "expected true or false");
    track.closed = closed;

    // Measured along anchors and handles: the curve is no longer, and is sampled in
    // proportion to it.
    float length = engine::BezierPath::HullLength(track.points, track.handles, track.closed);
    // Written as "not at least" so that a NaN length is refused as well.
    if (!(length >= LevelFile::kShortestTrack))
        throw Refusal(field + ".points",
                      "the track is shorter than " + Number(LevelFile::kShortestTrack) + " units");
    if (length > LevelFile::kLongestTrack)
        throw Refusal(field + ".points",
                      "the track is longer than " + Number(LevelFile::kLongestTrack) + " units");

    // Asking contains() makes an explicit null an error here, unlike for handles; only leaving the
    // field out means no end marks.
    if (value.contains("ends")) {
        const json& ends = Field(value, "ends");
        if (!ends.is_array() || ends.size() != 2)
            throw Refusal(field + ".ends", "expected [left, right]");
        float left = ReadTime(ends[0], field + ".ends[0]");
        float right = ReadTime(ends[1], field + ".ends[1]");
        // Equal times are allowed: [0.2, 0.8] and [0.5, 0.5] pass, [0.8, 0.2] does not.
        if (left > right) throw Refusal(field + ".ends", "the left end lies after the right end");
        track.ends = {{left, right}};
    }
    if (value.contains("stations")) {
        const json& side = Field(value, "stations");
        // A value of another kind simply compares unequal to both texts and ends in the refusal,
        // which names its kind.
        if (side == "top")
            track.stations = VerticalDirection::Top;
        else if (side == "down")
            track.stations = VerticalDirection::Down;
        else
            throw Refusal(field + ".stations", "expected \"top\" or \"down\", got " + Kind(side));
    }
    return track;
}

// A number within [least, most]; `least` itself is allowed unless `aboveLeast`.
float ReadNumber(const json& value, const std::string& field, double least, double most,
                 bool aboveLeast = false) {
    // The kind is tested first, as get<double> throws on a text or a list. With least 0, most 1000
    // and aboveLeast set, 0 is refused with "expected a number above 0 up to 1000", while 1000
    // passes.
    if (!value.is_number() || value.get<double>() > most || value.get<double>() < least ||
        (aboveLeast && value.get<double>() <= least))
        throw Refusal(field, std::string("expected a number ") + (aboveLeast ? "above " : "from ") +
                                 Number(least) + (aboveLeast ? " up to " : " to ") + Number(most));
    return value.get<float>();
}

// Whole numbers are read as 64 bits first, so a huge one is refused, not wrapped.
bool IsCount(const json& value, int least, int most) {
    // Only numbers stored as integers count: 3 passes, while 3.0 is stored as a float and is
    // refused.
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(most);
    return value.get<int64_t>() >= least && value.get<int64_t>() <= most;
}

int ReadCount(const json& value, const std::string& field, int least, int most) {
    if (!IsCount(value, least, most))
        throw Refusal(field, "expected a whole number from " + std::to_string(least) + " to " +
                                 std::to_string(most));
    // IsCount has ruled out anything beyond int by now, so this narrowing loses nothing.
    return value.get<int>();
}

CameraData ReadCamera(const json& value) {
    if (!value.is_object()) throw Refusal("camera", "expected an object");
    CameraData camera;
    // A field left out keeps the default from CameraData, but one given as null reaches ReadNumber
    // and is refused.
    if (value.contains("size"))
        camera.size = ReadNumber(Field(value, "size"), "camera.size", 0, kFarthest, true);
    if (value.contains("center"))
        camera.center = ReadPoint(Field(value, "center"), "camera.center");
    if (value.contains("aspect"))
        camera.aspect = ReadNumber(Field(value, "aspect"), "camera.aspect", 0, 10, true);
    return camera;
}

ColorType ReadColor(const json& color, const std::string& field) {
    // The name lookup runs only on a text; any other kind becomes an empty result and shares the
    // refusal below.
    std::optional<ColorType> parsed =
        color.is_string() ? ColorFromName(color.get_ref<const std::string&>()) : std::nullopt;
    // None is a colour value the game uses for "no colour", so a file may not name it for a train
    // or a station.
    if (!parsed || *parsed == ColorType::None)
        throw Refusal(field, "unknown colour " + Kind(color));
    return *parsed;
}

TrainData ReadTrain(const json& value, const std::string& field, const LevelData& level) {
    if (!value.is_object()) throw Refusal(field, "expected an object");
    TrainData train;
    train.color = ReadColor(Field(value, "color"), field + ".color");
    const json& track = Field(value, "track");
    // The level passed in must already hold its tracks, or every id would be unknown here.
    if (!track.is_string() || !level.FindTrack(track.get<std::string>()))
        throw Refusal(field + ".track", "unknown track id " + Kind(track));
    train.track = track;
    // Left out, the train comes from the start of its track. An explicit null matches none of the
    // three names and is refused.
    const json& from = Field(value, "from", kStart);
    if (from == "Start")
        train.from = SpawnEnd::Start;
    else if (from == "End")
        train.from = SpawnEnd::End;
    else if (from == "Both")
        train.from = SpawnEnd::Both;
    else
        throw Refusal(field + ".from",
                      "expected \"Start\", \"End\" or \"Both\", got " + Kind(from));
    if (value.contains("carriages"))
        train.carriages = ReadCount(Field(value, "carriages"), field + ".carriages", 0,
                                    LevelFile::kMostCarriages);
    // Set after `carriages` is read, so the endless mode follows it by default: 3 carriages and no
    // endlessCarriages gives 3 in both modes.
    train.endlessCarriages = train.carriages;
    if (value.contains("endlessCarriages"))
        train.endlessCarriages =
            ReadCount(Field(value, "endlessCarriages"), field + ".endlessCarriages", 0,
                      LevelFile::kMostCarriages);
    const json& active = Field(value, "active", kTrue);
    if (!active.is_boolean()) throw Refusal(field + ".active", "expected true or false");
    train.active = active;
    return train;
}

void ReadStations(const json& stations, LevelData& level) {
    if (!stations.is_object()) throw Refusal("stations", "expected an object");
    // Without "types" the list is empty and the level has no station types.
    const json& types = Field(stations, "types", kNone);
    if (!types.is_array()) throw Refusal("stations.types", "expected a list");
    if (types.size() > LevelFile::kMostStationTypes)
        throw Refusal("stations.types",
                      "at most " + std::to_string(LevelFile::kMostStationTypes) + " station types");
    for (size_t i = 0; i < types.size(); ++i) {
        std::string field = "stations.types[" + std::to_string(i) + "]";
        if (!types[i].is_object()) throw Refusal(field, "expected an object");
        ColorType color = ReadColor(Field(types[i], "color"), field + ".color");
        // A type without a count gets one station; a count of 0 is accepted.
        int count = types[i].contains("count")
                        ? ReadCount(Field(types[i], "count"), field + ".count", 0,
                                    LevelFile::kMostStationsOfAType)
                        : 1;
        level.stationTypes.push_back({color, count});
    }
    if (stations.contains("passengers")) {
        const json& range = Field(stations, "passengers");
        // The two bounds are compared only after both are known to be whole numbers. Equal bounds
        // are allowed, so [4, 4] passes and [6, 5] does not.
        if (!range.is_array() || range.size() != 2 ||
            !IsCount(range[0], 1, LevelFile::kMostPassengers) ||
            !IsCount(range[1], 1, LevelFile::kMostPassengers) || range[0] > range[1])
            throw Refusal("stations.passengers",
                          "expected [min, max] whole numbers with 1 <= min <= max <= " +
                              std::to_string(LevelFile::kMostPassengers));
        level.passengers = {range[0].get<int>(), range[1].get<int>()};
    }
    // Stations stand beside tracks that name a side, so types without such a track could not be
    // placed. A level with no types needs no side.
    bool anySide = false;
    for (const TrackData& t : level.tracks) anySide |= t.stations.has_value();
    if (!level.stationTypes.empty() && !anySide)
        throw Refusal("stations", "no track has a \"stations\" side to put them on");
}

}  // namespace

// The areas and seed are the tree tool's; the game reads what it planted.
SceneryData ReadScenery(const json& value) {
    if (!value.is_object()) throw Refusal("scenery", "expected an object");
    SceneryData scenery;
    // aboveLeast is left at false, so -360 and 360 are both allowed.
    if (value.contains("wind"))
        scenery.wind = ReadNumber(Field(value, "wind"), "scenery.wind", -360, 360);
    const json& trees = Field(value, "trees", kNone);
    if (!trees.is_array()) throw Refusal("scenery.trees", "expected a list");
    if (trees.size() > LevelFile::kMostTrees)
        throw Refusal("scenery.trees",
                      "at most " + std::to_string(LevelFile::kMostTrees) + " trees");
    for (size_t i = 0; i < trees.size(); ++i) {
        std::string field = "scenery.trees[" + std::to_string(i) + "]";
        const json& tree = trees[i];
        if (!tree.is_object()) throw Refusal(field, "expected an object");
        const json& art = Field(tree, "art");
        // Only the kind and emptiness are tested here; whether such a picture exists is not looked
        // up.
        if (!art.is_string() || art.get_ref<const std::string&>().empty())
            throw Refusal(field + ".art", "expected the name of a picture");
        // Position and size are both required for each tree: a missing one reads as null and is
        // refused, so the default size in TreeData is not used for trees from a file.
        scenery.trees.push_back({art.get<std::string>(),
                                 ReadPoint(Field(tree, "at"), field + ".at"),
                                 ReadNumber(Field(tree, "size"), field + ".size", 0, 10, true)});
    }
    return scenery;
}

std::optional<LevelData> LevelFile::Parse(const json& document, const std::string& fileName,
                                          std::string& error) {
    try {
        if (!document.is_object()) throw Refusal("(top)", "expected an object");
        LevelData level;
        const json& name = Field(document, "name");
        // The name is optional; missing or null gives an empty one.
        if (!name.is_null() && !name.is_string()) throw Refusal("name", "expected a text");
        level.name = name.is_string() ? name.get<std::string>() : std::string();
        const json& tracks = Field(document, "tracks");
        if (!tracks.is_array() || tracks.empty())
            throw Refusal("tracks", "expected a list of tracks");
        if (tracks.size() > kMostTracks)
            throw Refusal("tracks", "at most " + std::to_string(kMostTracks) + " tracks");
        std::set<std::string> ids;
        float total = 0;
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string field = "tracks[" + std::to_string(i) + "]";
            TrackData track = ReadTrack(tracks[i], field);
            // insert reports false for an id already in the set. Ids must be unique because trains
            // find their track by id, and FindTrack would return only the first.
            if (!ids.insert(track.id).second)
                throw Refusal(field + ".id", "'" + track.id + "' is used twice");
            // The length is taken before the move below empties the track's lists.
            total += engine::BezierPath::HullLength(track.points, track.handles, track.closed);
            level.tracks.push_back(std::move(track));
        }
        // The limit on a single track would still let many long ones add up, so the sum has a
        // limit of its own.
        if (total > kLongestTracks)
            throw Refusal("tracks", "the tracks are longer than " + Number(kLongestTracks) +
                                        " units together");
        if (document.contains("camera")) level.camera = ReadCamera(Field(document, "camera"));
        if (document.contains("timed")) {
            const json& timed = Field(document, "timed");
            if (!timed.is_object()) throw Refusal("timed", "expected an object");
            // A "timed" object may give just one of the two; the other keeps its default, 120
            // seconds or a goal of 30.
            if (timed.contains("seconds"))
                level.seconds =
                    ReadCount(Field(timed, "seconds"), "timed.seconds", 1, kMostSeconds);
            if (timed.contains("goal"))
                level.goal = ReadCount(Field(timed, "goal"), "timed.goal", 1, kMostGoal);
        }
        if (document.contains("spawnDelay")) {
            const json& delay = Field(document, "spawnDelay");
            // Tested as doubles, so a huge number is refused before it is narrowed to float.
            auto inRange = [](const json& v) {
                return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kLongestDelay;
            };
            // The length of the list is known before its elements are read. [2, 4] and [0, 0]
            // pass, [4, 2] does not.
            if (!delay.is_array() || delay.size() != 2 || !inRange(delay[0]) ||
                !inRange(delay[1]) || delay[0].get<double>() > delay[1].get<double>())
                throw Refusal("spawnDelay", "expected [min, max] seconds with 0 <= min <= max <= " +
                                                Number(kLongestDelay));
            level.spawnDelay = {delay[0].get<float>(), delay[1].get<float>()};
        }
        const json& trains = Field(document, "trains", kNone);
        if (!trains.is_array()) throw Refusal("trains", "expected a list of trains");
        // Tested before the loop, which looks up a track for each train.
        if (trains.size() > kMostTrains)
            throw Refusal("trains", "at most " + std::to_string(kMostTrains) + " trains");
        for (size_t i = 0; i < trains.size(); ++i)
            level.trains.push_back(
                ReadTrain(trains[i], "trains[" + std::to_string(i) + "]", level));
        // Read after the tracks, whose station sides it checks.
        if (document.contains("stations")) ReadStations(Field(document, "stations"), level);
        if (document.contains("scenery")) level.scenery = ReadScenery(Field(document, "scenery"));
        return level;
    } catch (const Refusal& refusal) {
        // The refusal names the field and this adds the file, so the message points to one place
        // in one file.
        error = fileName + ": " + refusal.what();
    } catch (const json::exception& e) {
        // The JSON library's own exceptions, such as a wrong type in a conversion, also end as an
        // error text instead of leaving Parse.
        error = fileName + ": " + e.what();
    }
    // Reached only after a failure; the half-read level is dropped, so a caller gets a whole level
    // or none.
    return std::nullopt;
}

std::optional<LevelData> LevelFile::Load(const std::filesystem::path& path, std::string& error) {
    std::string text;
    // The size limit is handed to the read, so it applies before any parsing. On failure `error`
    // is left as Read set it.
    if (!engine::TextFile::Read(path, kLargestFile, text, error)) return std::nullopt;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is tested
    // next.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return std::nullopt;
    }
    return Parse(document, path.string(), error);
}

}  // namespace game
