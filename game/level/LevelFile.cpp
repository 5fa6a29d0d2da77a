#include "game/level/LevelFile.h"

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

engine::Vec2 ReadPoint(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Refusal(field, "expected [x, y]");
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
