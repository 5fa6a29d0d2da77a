#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/storage/LineOutput.h"

namespace game {

class Station;
class Train;
class Vehicle;

// Writes one JSON line per physics step: the game time, the trains and the events
// raised since the step before (spawn, track changed, loop completed, level over,
// sounds started and stopped).
class RunTrace : public engine::Component {
public:
    // False with `error` set when the file cannot be written.
    bool Open(const std::string& path, std::string& error) { return output.Open(path, error); }
    // Flushes and closes the file; false with `error` set when any write failed (a
    // full disk, a closed pipe).
    bool Finish(std::string& error) { return output.Finish(error); }

    void Awake() override;

private:
    void WatchLevel();
    void WatchTrain(Train& train, int index);
    void WatchStation(Station& station);
    static std::string ColorNameOf(Vehicle* vehicle);
    void WriteStep();
    void AddSounds();

    engine::LineOutput output;
    nlohmann::json events = nlohmann::json::array();
    uint64_t soundsWritten = 0;
};

}  // namespace game
