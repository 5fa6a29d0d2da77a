#pragma once

#include "engine/scene/Component.h"

namespace game {

// The highlight over the endless-mode button, until the player has tried that mode.
class PulseEndlessModeButton : public engine::Component {
public:
    static constexpr const char* SaveCode = "pulse_endlessMode";

    static void Reset() { initialized = turnedOff = false; }

    void Start() override;

private:
    void TurnOff();

    static inline bool initialized = false;
    static inline bool turnedOff = false;
};

}  // namespace game
