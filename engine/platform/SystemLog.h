#pragma once

#include <string>
#include <vector>

namespace engine {

// The platform's own log lines (what SDL reports about the device, drivers and
// windows), queued so the game can drain them once per frame.
class SystemLog {
public:
    static void StartListening();
    static void StopListening();
    // Moves the pending lines into `out`.
    static void Drain(std::vector<std::string>& out);
};

}  // namespace engine
