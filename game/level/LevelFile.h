#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level/LevelData.h"

namespace game {

// Reads level files. A file that breaks a rule is refused with "file: field: reason".
class LevelFile {
public:
    static std::optional<LevelData> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<LevelData> Parse(const nlohmann::json& document,
                                          const std::string& fileName, std::string& error);
};

}  // namespace game
