#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "game/core/LevelResult.h"
#include "game/core/Singleton.h"

namespace game {

// Whether the level is still being played, for the parts below the level flow:
// vehicles, passengers and routes ask it and hear its end here, and announce the
// boardings the level counts. The level manager is the one that ends it.
class LevelState : public Singleton<LevelState> {
public:
    bool LevelActive() const { return levelActive; }
    // The result delivered by OnLevelOver, none while the level runs.
    std::optional<LevelResult> Result() const { return result; }
    // The player is leaving: nothing may end the level any more.
    void LeavingLevel() { levelActive = false; }

    engine::Event<LevelResult> OnLevelOver;
    // Raised by a carriage for every passenger that boards it.
    engine::Event<> OnPassengerBoarded;

protected:
    void End(LevelResult delivered) {
        levelActive = false;
        result = delivered;
        OnLevelOver.Raise(delivered);
    }

private:
    bool levelActive = true;
    std::optional<LevelResult> result;
};

}  // namespace game
