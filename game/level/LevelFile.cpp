#include "game/level/LevelFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>

namespace game {

const TrackData* LevelData::FindTrack(const std::string& id) const {
    for (const TrackData& t : tracks)
        if (t.id == id) return &t;
    return nullptr;
}

namespace {

using nlohmann::json;

// Carries the field being read, so every refusal names it.
struct Refusal : std::runtime_error {
    Refusal(const std::string& field, const std::string& reason)
        : std::runtime_error(field + ": " + reason) {}
};

// Far beyond any field, and still a track that samples into a sane number of points.
constexpr double kFarthest = 1000;

engine::Vec2 ReadPoint(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Refusal(field, "expected [x, y]");
    for (const json& v : value)
        if (std::abs(v.get<double>()) > kFarthest)
            throw Refusal(field, v.dump() + " lies outside -1000..1000");
    return {value[0].get<float>(), value[1].get<float>()};
}

float ReadTime(const json& value, const std::string& field) {
    if (!value.is_number()) throw Refusal(field, "expected a number");
    float t = value.get<float>();
    if (t < 0 || t > 1) throw Refusal(field, "time " + value.dump() + " is outside 0..1");
    return t;
}

TrackData ReadTrack(const json& value, const std::string& field) {
    if (!value.is_object()) throw Refusal(field, "expected an object");
    TrackData track;
    if (!value.contains("id") || !value["id"].is_string() || value["id"].get<std::string>().empty())
        throw Refusal(field + ".id", "expected a non-empty text");
    track.id = value["id"];

    const json& points = value.value("points", json());
    if (!points.is_array()) throw Refusal(field + ".points", "expected a list of [x, y]");
    if (points.size() < 2) throw Refusal(field + ".points", "a track needs at least two points");
    for (size_t i = 0; i < points.size(); ++i)
        track.points.push_back(ReadPoint(points[i], field + ".points[" + std::to_string(i) + "]"));

    const json& handles = value.value("handles", json());
    if (!handles.is_null()) {
        if (!handles.is_array() || handles.size() != points.size())
            throw Refusal(field + ".handles", "expected null or one [in, out] per point");
        std::vector<std::pair<engine::Vec2, engine::Vec2>> pairs;
        for (size_t i = 0; i < handles.size(); ++i) {
            std::string at = field + ".handles[" + std::to_string(i) + "]";
            if (!handles[i].is_array() || handles[i].size() != 2)
                throw Refusal(at, "expected [in, out]");
            pairs.emplace_back(ReadPoint(handles[i][0], at + "[0]"),
                               ReadPoint(handles[i][1], at + "[1]"));
        }
        track.handles = std::move(pairs);
    }

    const json& closed = value.value("closed", json(false));
    if (!closed.is_boolean()) throw Refusal(field + ".closed", "expected true or false");
    track.closed = closed;

    if (value.contains("ends")) {
        const json& ends = value["ends"];
        if (!ends.is_array() || ends.size() != 2)
            throw Refusal(field + ".ends", "expected [left, right]");
        float left = ReadTime(ends[0], field + ".ends[0]");
        float right = ReadTime(ends[1], field + ".ends[1]");
        if (left > right) throw Refusal(field + ".ends", "the left end lies after the right end");
        track.ends = {{left, right}};
    }
    if (value.contains("stations")) {
        const json& side = value["stations"];
        if (side == "top")
            track.stations = VerticalDirection::Top;
        else if (side == "down")
            track.stations = VerticalDirection::Down;
        else
            throw Refusal(field + ".stations", "expected \"top\" or \"down\", got " + side.dump());
    }
    return track;
}

float ReadPositive(const json& value, const std::string& field) {
    if (!value.is_number() || value.get<float>() <= 0)
        throw Refusal(field, "expected a number above 0");
    return value.get<float>();
}

// Whole numbers are read as 64 bits first, so a huge one is refused, not wrapped.
bool IsCount(const json& value, int least, int most) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(most);
    return value.get<int64_t>() >= least && value.get<int64_t>() <= most;
}

// Counts of things the game makes (seconds, passengers, stations) stay well inside int.
constexpr int kMostCount = 1000000;

int ReadCount(const json& value, const std::string& field, int least) {
    if (!IsCount(value, least, kMostCount))
        throw Refusal(field, "expected a whole number from " + std::to_string(least) + " to " +
                                 std::to_string(kMostCount));
    return value.get<int>();
}

CameraData ReadCamera(const json& value) {
    if (!value.is_object()) throw Refusal("camera", "expected an object");
    CameraData camera;
    if (value.contains("size")) camera.size = ReadPositive(value["size"], "camera.size");
    if (value.contains("center")) camera.center = ReadPoint(value["center"], "camera.center");
    if (value.contains("aspect")) camera.aspect = ReadPositive(value["aspect"], "camera.aspect");
    return camera;
}

TrainData ReadTrain(const json& value, const std::string& field, const LevelData& level) {
    if (!value.is_object()) throw Refusal(field, "expected an object");
    TrainData train;
    const json& color = value.value("color", json());
    std::optional<ColorType> parsed =
        color.is_string() ? ColorFromName(color.get<std::string>()) : std::nullopt;
    if (!parsed || *parsed == ColorType::None)
        throw Refusal(field + ".color", "unknown colour " + color.dump());
    train.color = *parsed;
    const json& track = value.value("track", json());
    if (!track.is_string() || !level.FindTrack(track.get<std::string>()))
        throw Refusal(field + ".track", "unknown track id " + track.dump());
    train.track = track;
    const json& from = value.value("from", json("Start"));
    if (from == "Start")
        train.from = SpawnEnd::Start;
    else if (from == "End")
        train.from = SpawnEnd::End;
    else if (from == "Both")
        train.from = SpawnEnd::Both;
    else
        throw Refusal(field + ".from",
                      "expected \"Start\", \"End\" or \"Both\", got " + from.dump());
    if (value.contains("carriages"))
        train.carriages = ReadCount(value["carriages"], field + ".carriages", 0);
    train.endlessCarriages = train.carriages;
    if (value.contains("endlessCarriages"))
        train.endlessCarriages =
            ReadCount(value["endlessCarriages"], field + ".endlessCarriages", 0);
    const json& active = value.value("active", json(true));
    if (!active.is_boolean()) throw Refusal(field + ".active", "expected true or false");
    train.active = active;
    return train;
}

}  // namespace

std::optional<LevelData> LevelFile::Parse(const json& document, const std::string& fileName,
                                          std::string& error) {
    try {
        if (!document.is_object()) throw Refusal("(top)", "expected an object");
        LevelData level;
        level.name = document.value("name", std::string());
        const json& tracks = document.value("tracks", json());
        if (!tracks.is_array() || tracks.empty())
            throw Refusal("tracks", "expected a list of tracks");
        std::set<std::string> ids;
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string field = "tracks[" + std::to_string(i) + "]";
            TrackData track = ReadTrack(tracks[i], field);
            if (!ids.insert(track.id).second)
                throw Refusal(field + ".id", "'" + track.id + "' is used twice");
            level.tracks.push_back(std::move(track));
        }
        if (document.contains("camera")) level.camera = ReadCamera(document["camera"]);
        if (document.contains("timed")) {
            const json& timed = document["timed"];
            if (!timed.is_object()) throw Refusal("timed", "expected an object");
            if (timed.contains("seconds"))
                level.seconds = ReadCount(timed["seconds"], "timed.seconds", 1);
            if (timed.contains("goal")) level.goal = ReadCount(timed["goal"], "timed.goal", 1);
        }
        if (document.contains("spawnDelay")) {
            const json& delay = document["spawnDelay"];
            if (!delay.is_array() || delay.size() != 2 || !delay[0].is_number() ||
                !delay[1].is_number() || delay[0].get<float>() < 0 ||
                delay[0].get<float>() > delay[1].get<float>())
                throw Refusal("spawnDelay", "expected [min, max] seconds with 0 <= min <= max");
            level.spawnDelay = {delay[0].get<float>(), delay[1].get<float>()};
        }
        const json& trains = document.value("trains", json::array());
        if (!trains.is_array()) throw Refusal("trains", "expected a list of trains");
        for (size_t i = 0; i < trains.size(); ++i)
            level.trains.push_back(
                ReadTrain(trains[i], "trains[" + std::to_string(i) + "]", level));
        if (document.contains("stations")) {
            const json& stations = document["stations"];
            if (!stations.is_object()) throw Refusal("stations", "expected an object");
            const json& types = stations.value("types", json::array());
            if (!types.is_array()) throw Refusal("stations.types", "expected a list");
            for (size_t i = 0; i < types.size(); ++i) {
                std::string field = "stations.types[" + std::to_string(i) + "]";
                const json& color = types[i].value("color", json());
                auto parsed =
                    color.is_string() ? ColorFromName(color.get<std::string>()) : std::nullopt;
                if (!parsed || *parsed == ColorType::None)
                    throw Refusal(field + ".color", "unknown colour " + color.dump());
                int count = types[i].contains("count")
                                ? ReadCount(types[i]["count"], field + ".count", 0)
                                : 1;
                level.stationTypes.push_back({*parsed, count});
            }
            if (stations.contains("passengers")) {
                const json& range = stations["passengers"];
                if (!range.is_array() || range.size() != 2 || !IsCount(range[0], 1, kMostCount) ||
                    !IsCount(range[1], 1, kMostCount) || range[0] > range[1])
                    throw Refusal("stations.passengers",
                                  "expected [min, max] whole numbers with 1 <= min <= max");
                level.passengers = {range[0].get<int>(), range[1].get<int>()};
            }
            bool anySide = false;
            for (const TrackData& t : level.tracks) anySide |= t.stations.has_value();
            if (!level.stationTypes.empty() && !anySide)
                throw Refusal("stations", "no track has a \"stations\" side to put them on");
        }
        return level;
    } catch (const Refusal& refusal) {
        error = fileName + ": " + refusal.what();
    } catch (const json::exception& e) {
        error = fileName + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<LevelData> LevelFile::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": cannot read the file";
        return std::nullopt;
    }
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return std::nullopt;
    }
    return Parse(document, path.string(), error);
}

}  // namespace game
