#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The shape a colour carries, on a train or a passenger: shown while the player keeps
// colour symbols on (the default), so one switch governs every symbol in the game.
class ColorSymbol : public engine::Component {
public:
    static bool Shown() { return shown; }
    static void SetShown(bool value) { shown = value; }
    static void Reset() { shown = true; }

    void Awake() override;
    void LateUpdate() override;

private:
    static inline bool shown = true;

    engine::SpriteRenderer* mark = nullptr;
};

}  // namespace game
