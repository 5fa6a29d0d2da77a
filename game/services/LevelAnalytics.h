#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "game/core/LevelResult.h"

namespace game {

// In every level scene: reports the level's start and end, and counts its starts.
class LevelAnalytics : public engine::Component {
public:
    static constexpr const char* kLevelTryDictKey = "leveltries";

    // Level number as analytics counts: the tutorial is 0, level 1 is 1.
    int CurrentLevelNumber() const;
    // Starts per level number, loaded from the store on first use.
    static std::map<int, int>& LevelTriesDictionary();
    static void Reset() { tries.reset(); }

    void Start() override;

private:
    void LevelOver(LevelResult result);

    static inline std::optional<std::map<int, int>> tries;
};

}  // namespace game
