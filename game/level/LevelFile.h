#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level/LevelData.h"

namespace game {

// Reads level files. A file that breaks a rule is refused with "file: field: reason".
class LevelFile {
public:
    // What a level may hold: the game's field is some 26 by 12 units and its levels
    // have a few tracks of some 26 units each; far beyond that a level only eats memory.
    // The stress level of the benchmarks (40 trains on 20 tracks) is the most.
    static constexpr size_t kLargestFile = 1 << 20;  // bytes
    static constexpr size_t kMostTracks = 20;
    static constexpr size_t kMostPoints = 64;  // per track
    static constexpr size_t kLongestId = 32;   // characters
    // Track lengths in units, along anchors and handles; a shorter track is a point
    // that finishes every loop at once.
    static constexpr float kShortestTrack = 2;
    static constexpr float kLongestTrack = 200;
    static constexpr float kLongestTracks = 1000;  // all tracks of a level together
    static constexpr size_t kMostTrains = 40;
    static constexpr int kMostCarriages = 10;  // per train
    static constexpr size_t kMostStationTypes = 6;
    static constexpr int kMostStationsOfAType = 4;
    static constexpr int kMostPassengers = 20;  // per station
    static constexpr int kMostSeconds = 86400;  // a day
    static constexpr int kMostGoal = 10000;
    static constexpr size_t kMostTrees = 2000;
    static constexpr double kLongestDelay = 600;  // seconds between spawns

    static std::optional<LevelData> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<LevelData> Parse(const nlohmann::json& document,
                                          const std::string& fileName, std::string& error);
};

}  // namespace game
