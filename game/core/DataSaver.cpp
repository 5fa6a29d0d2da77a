/*
 * Writes text to a file under the data folder and logs the outcome. The JSON is already built when
 * it arrives here, and callers learn of a failure from the returned bool.
 */
#include "game/core/DataSaver.h"

#include <algorithm>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/storage/TextFile.h"

namespace game {
namespace {

// The log lines name the path with back slashes, as the game always has.
std::string LoggedPath(const std::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace

std::filesystem::path DataSaver::StoragePath() {
    return engine::DataFolder::Path();
}

bool DataSaver::WriteText(const std::string& text, const std::string& dataFileName) {
    std::filesystem::path path = StoragePath() / dataFileName;
    std::error_code ignored;
    // A file name may contain subfolders. An error here is dropped because the write below then
    // fails and reports its own.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    // `error` is filled by the write and only read on failure.
    if (engine::TextFile::WriteAtomically(path, text, error)) {
        engine::Log::Info("Saved Data to: " + LoggedPath(path));
        return true;
    }
    engine::Log::Warning("Failed To PlayerInfo Data to: " + LoggedPath(path));
    engine::Log::Warning("Error: " + error);
    return false;
}

}  // namespace game
