#pragma once

#include <string>

namespace game {

// The records of a run, loaded at its start; on every way out the store is closed, so
// the next run (maybe in another data folder) starts from the files again.
class SavesOpen {
public:
    // `cloudDir` empty: the cloud folder inside the data folder.
    explicit SavesOpen(const std::string& cloudDir);
    ~SavesOpen();
    SavesOpen(const SavesOpen&) = delete;
    SavesOpen& operator=(const SavesOpen&) = delete;
};

}  // namespace game
