#pragma once

namespace game {

// Keeps the game mode the player chose under "gameMode".
class GameModeSave {
public:
    static constexpr const char* kSaveCode = "gameMode";

    // Restores the kept mode, then keeps every mode chosen from now on.
    static void Init();
    static void Load();
    static void Save();
};

}  // namespace game
