#pragma once

namespace game {

// The player's wish for less motion on screen: no camera shake, zoom or slow motion,
// fewer particles. Kept on the device; the game's rules do not change with it.
class ReducedMotion {
public:
    static constexpr const char* SaveKey = "reducedMotion";

    static void Initialize();
    static bool Enabled() { return enabled; }
    static void SetEnabled(bool value);
    static void Reset() { enabled = false; }

private:
    static inline bool enabled = false;
};

}  // namespace game
