#pragma once

#include <filesystem>

#include "game/level/LevelData.h"

namespace game {

// Makes a playable level scene from a level file: its tracks, the camera, the
// level's managers with their settings and spawn list, and the heads-up display.
class LevelSceneBuilder {
public:
    // Without records the run saves nothing: no stars, no last-played level.
    static void Build(const LevelData& level, bool keepsRecords = true);
    // Reads the file and builds; a broken file is logged and leaves the scene empty.
    static void BuildFromFile(const std::filesystem::path& file, bool keepsRecords);
};

}  // namespace game
