#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Writes a record as pretty JSON into the data folder. Failures are warnings only.
class DataSaver {
public:
    template <typename T>
    static bool saveData(const T& dataToSave, const std::string& dataFileName) {
        return WriteText(nlohmann::json(dataToSave).dump(4), dataFileName);
    }
    static std::filesystem::path StoragePath();

private:
    static bool WriteText(const std::string& text, const std::string& dataFileName);
};

}  // namespace game
