#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

// The best endless score of every level, and their sum, which also opens levels. The
// table is shared by the whole run; the component in each level scene records the
// score of an endless run when it ends.
class EndlessModeLevelSave : public engine::Component {
public:
    static void Initialize();
    static int GetScoreForLevel(int levelIndex);
    static int GetScoreForCurrentLevel();
    static int TotalScore() { return totalScore; }
    static bool Initialized() { return initialized; }
    static engine::Event<>& OnScoreChanged() { return onScoreChanged; }
    static void Reset();

    static void Save(int levelIndex, int score);

    void Start() override;

private:
    static void Load();
    static void Recount();

    static inline std::vector<int> levelScore;
    static inline bool initialized = false;
    static inline int totalScore = 0;
    static inline engine::Event<> onScoreChanged;
};

}  // namespace game
