#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vec2.h"

namespace engine {

// Pointer and key input written down as JSON lines, one event each:
//   {"t": 1.25, "type": "down", "x": 3.0, "y": -1.5}
//   {"t": 3.0, "type": "key", "key": "Escape", "down": true}
//   {"t": 5.0, "type": "focus", "focused": false}
// `t` is seconds since the run began, a clock no pause stops (a paused game still
// reads its script); x, y are world units, or pixels with "space": "screen"; keys carry
// SDL's key names.
class InputScript {
public:
    struct Step {
        double t;
        Input::Kind kind;
        Vec2 position;
        bool screen;
        int32_t key = 0;  // a key step when not 0; then `down` says which way
        bool down = false;
        std::optional<bool> focused = std::nullopt;  // a focus step when set
    };

    // An hour of recorded dragging is some 15 MB; a line is one short object.
    static constexpr size_t kLargestFile = 64 << 20;
    static constexpr size_t kLongestLine = 1024;

    // Refuses a broken line with "file: line N: field: reason", and anything but a
    // regular file of at most kLargestFile bytes.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    // Pushes every step that is due by now; the engine calls it each frame.
    void PushDue(double runTime);
    bool Finished() const { return next >= steps.size(); }
    const std::vector<Step>& Steps() const { return steps; }

private:
    std::vector<Step> steps;
    size_t next = 0;
};

}  // namespace engine
