#pragma once

#include <cstdio>
#include <string>

#include "engine/scene/Component.h"

namespace game {

// Writes the pointer events of a run in the --input format, in world units, so that
// playing the file back under the same seed gives the same run.
class InputRecorder : public engine::Component {
public:
    ~InputRecorder() override;
    bool Open(const std::string& path, std::string& error);
    // Flushes and closes the file; false with `error` set when any write failed (a
    // full disk, a closed pipe).
    bool Finish(std::string& error);

    void Awake() override;
    void Update() override;

private:
    std::FILE* file = nullptr;
    std::string path;
};

}  // namespace game
