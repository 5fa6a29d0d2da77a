#pragma once

namespace game {

// The one vibration switch, kept on the device.
class VibrationManager {
public:
    static constexpr const char* VibrationActiveSc = "vibration_active";

    // Reads the kept switch (a fresh install reads on) and writes it back.
    static void Initialize();
    static bool VibrationEnabled() { return enabled; }
    static void SetVibrationEnabled(bool value);
    static void Reset() { enabled = true; }

private:
    static inline bool enabled = true;
};

}  // namespace game
