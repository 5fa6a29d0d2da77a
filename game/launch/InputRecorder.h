#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/LineOutput.h"

namespace game {

// Writes the pointer events of a run in the --input format, in world units, so that
// playing the file back under the same seed gives the same run.
class InputRecorder : public engine::Component {
public:
    // False with `error` set when the file cannot be written.
    bool Open(const std::string& path, std::string& error) { return output.Open(path, error); }
    // Flushes and closes the file; false with `error` set when any write failed (a
    // full disk, a closed pipe).
    bool Finish(std::string& error) { return output.Finish(error); }

    void Awake() override;
    void Update() override;

private:
    engine::LineOutput output;
};

}  // namespace game
