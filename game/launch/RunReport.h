#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

class Train;

// The end-of-run summary that tests and tools read.
class RunReport {
public:
    // Reads the state of the run that is ending.
    static nlohmann::json Collect();
    // One train as the report and the trace show it (with its speed in the endless mode).
    static nlohmann::json TrainState(Train& train);
    // The id of a level track, "connector" for a drawn one, null for none.
    static nlohmann::json TrackName(const class Path* path);
    // The level's trains in spawn order.
    static nlohmann::json Trains();
    // The level's stations: colour, track and passengers waiting.
    static nlohmann::json Stations();
    // To a file, or to standard output for "-". False with `error` set on failure.
    static bool Write(const nlohmann::json& report, const std::string& path, std::string& error);
};

}  // namespace game
