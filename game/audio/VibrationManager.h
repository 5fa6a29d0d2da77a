#pragma once

#include <cstdint>

namespace game {

// The one vibration switch, kept on the device, and the light and heavy taps that
// follow it.
class VibrationManager {
public:
    enum class VibrationType : int32_t { Light = 0, Heavy = 1 };

    static constexpr const char* VibrationActiveSc = "vibration_active";

    // Reads the kept switch (a fresh install reads on) and writes it back.
    static void Initialize();
    static bool VibrationEnabled() { return enabled; }
    static void SetVibrationEnabled(bool value);
    static void Reset() { enabled = true; }

    static void Vibrate(VibrationType type);
    static void VibrateLight();
    static void VibrateHeavy();

private:
    static inline bool enabled = true;
};

}  // namespace game
