#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

// The device's save file: typed local values and the device copy of the cloud integers.
// Every write is its own synchronous transaction, so a write that returned survives a crash.
class SaveDatabase {
public:
    struct LocalValue {
        std::string type;  // what the value was written as: "bool", "int", "double", ...
        std::string json;  // the value itself, as JSON text, which round-trips exactly
    };
    struct CloudValue {
        int policy = 0;
        int64_t value = 0;
        int64_t writtenAt = 0;  // microseconds since the epoch, for latest-write merges
    };

    // Opens or creates the file. A file that is not a sound database is moved aside as
    // "<name>.corrupt-<time>" (named in `warning`) and a fresh one is made in its place.
    // Null with `error` set when no database can be had (a locked or unreachable file
    // is left as it is).
    static std::unique_ptr<SaveDatabase> Open(const std::filesystem::path& path,
                                              std::string& warning, std::string& error);
    // Opens an existing file for reading only: nothing is made, changed or moved aside.
    // Null with `error` set when it cannot be read or is not a sound save.
    static std::unique_ptr<SaveDatabase> OpenReadOnly(const std::filesystem::path& path,
                                                      std::string& error);
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    std::optional<LocalValue> GetLocal(const std::string& key) const;
    bool PutLocal(const std::string& key, const LocalValue& value);
    std::optional<CloudValue> GetCloud(const std::string& key) const;
    bool PutCloud(const std::string& key, const CloudValue& value);

    // Writes between Begin and Commit are one transaction, synced once: a merge of many
    // values costs one sync, not one each.
    bool Begin();
    bool Commit();

    void ForEachLocal(const std::function<void(const std::string&, const LocalValue&)>& f) const;
    void ForEachCloud(const std::function<void(const std::string&, const CloudValue&)>& f) const;

    // The last SQLite failure, for the log.
    std::string LastError() const;

private:
    explicit SaveDatabase(sqlite3* db) : db(db) {}
    static sqlite3* OpenChecked(const std::filesystem::path& path, bool& damaged,
                                std::string& error);

    sqlite3* db;
};

}  // namespace engine
