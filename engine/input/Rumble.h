#pragma once

namespace engine {

// Short pulses on every attached game controller that can rumble; nothing without
// one or without the controller subsystem (headless runs). Counts what it was asked.
class Rumble {
public:
    enum class Strength { Light, Heavy };

    static void Pulse(Strength strength);
    static int Pulses(Strength strength);
    // Closes the controllers it opened and forgets the counts.
    static void Reset();
};

}  // namespace engine
