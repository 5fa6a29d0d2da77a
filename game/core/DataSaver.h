#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Writes a record as pretty JSON into the data folder. Failures are warnings only.
class DataSaver {
public:
    // Bytes that are not UTF-8 (a data folder's name in a log line) are replaced, not
    // thrown on.
    template <typename T>
    static bool saveData(const T& dataToSave, const std::string& dataFileName) {
        return WriteText(nlohmann::json(dataToSave)
                             .dump(4, ' ', false, nlohmann::json::error_handler_t::replace),
                         dataFileName);
    }
    static std::filesystem::path StoragePath();

private:
    static bool WriteText(const std::string& text, const std::string& dataFileName);
};

}  // namespace game
