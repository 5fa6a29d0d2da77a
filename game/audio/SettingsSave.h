#pragma once

namespace game {

// Keeps the music and sound switches under "settings" and applies them at start-up.
class SettingsSave {
public:
    static constexpr const char* SettingCode = "settings";

    // Loads first and only then listens, so applying the record does not write it back.
    static void Init();
    static void Load();
    static void Save();
};

}  // namespace game
