#pragma once

namespace game {

// Every run-long static of the game, cleared in one place: at the start of each run
// (GameSession) and around every test (EngineFixture), so nothing one run or test
// leaves behind reaches the next. A new static of the game gets its reset here.
struct GameStatics {
    static void Reset();
};

}  // namespace game
