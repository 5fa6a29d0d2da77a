#pragma once

namespace game {

// The player's wish for less motion on screen: no camera shake, zoom or slow motion,
// fewer particles. Kept on the device; the game's rules do not change with it. On a
// fresh save it starts on when the desktop says its user prefers less motion.
class ReducedMotion {
public:
    static constexpr const char* SaveKey = "reducedMotion";

    // Who answers for the desktop: a windowed game asks the desktop's settings;
    // headless runs ask no one, so they play alike on every machine.
    static void AskDesktopWith(bool (*ask)()) { askDesktop = ask; }
    static void Initialize();
    static bool Enabled() { return enabled; }
    static void SetEnabled(bool value);
    static void Reset() {
        enabled = false;
        askDesktop = nullptr;
    }

private:
    static inline bool enabled = false;
    static inline bool (*askDesktop)() = nullptr;
};

}  // namespace game
