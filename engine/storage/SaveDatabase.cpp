#include "engine/storage/SaveDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The two tables as SQLite keeps their text in sqlite_master (after "CREATE TABLE ").
constexpr const char* kLocalTable =
    "local(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)";
constexpr const char* kCloudTable =
    "cloud(key TEXT PRIMARY KEY, policy INTEGER NOT NULL, value INTEGER NOT NULL, "
    "written_at INTEGER NOT NULL)";

std::string Schema() {
    return std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") +
           "CREATE TABLE IF NOT EXISTS " + kLocalTable + ";" + "CREATE TABLE IF NOT EXISTS " +
           kCloudTable + ";";
}

// A prepared statement that finalizes itself; keys and values are always bound.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt != nullptr; }
    void Bind(int i, const std::string& text) {
        sqlite3_bind_text(stmt, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int i, int64_t value) { sqlite3_bind_int64(stmt, i, value); }
    // SQLITE_ROW or SQLITE_DONE on success.
    int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_MISUSE; }
    std::string Text(int i) const {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, i)))
                    : std::string();
    }
    int64_t Int(int i) const { return sqlite3_column_int64(stmt, i); }

private:
    sqlite3_stmt* stmt = nullptr;
};

// The full check: a save is a few pages, and the quick one passes some damaged
// indexes that then fail every write.
bool IntegrityOk(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check;");
    return check.Ok() && check.Step() == SQLITE_ROW && check.Text(0) == "ok";
}

// A sound database is still not a save unless all it holds is our tables as we make
// them (one may be missing yet: another copy of the game may be making them): a
// renamed column would fail every write, a trigger could drop what is written.
bool ShapeOk(sqlite3* db) {
    Statement objects(db, "SELECT type, name, sql FROM sqlite_master;");
    const std::string ours[][3] = {
        {"table", "cloud", std::string("CREATE TABLE ") + kCloudTable},
        {"table", "local", std::string("CREATE TABLE ") + kLocalTable},
        {"index", "sqlite_autoindex_cloud_1", ""},
        {"index", "sqlite_autoindex_local_1", ""},
    };
    int status = SQLITE_ROW;
    while ((status = objects.Step()) == SQLITE_ROW) {
        bool known = false;
        for (const auto& row : ours)
            known |=
                objects.Text(0) == row[0] && objects.Text(1) == row[1] && objects.Text(2) == row[2];
        if (!known) return false;
    }
    return status == SQLITE_DONE;
}

std::filesystem::path AsidePath(const std::filesystem::path& path) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(seconds);
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(seconds) + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

// Null when the file cannot be used; `damaged` tells a broken file from a busy or
// unreachable one, which must be left alone.
sqlite3* SaveDatabase::OpenChecked(const std::filesystem::path& path, bool& damaged,
                                   std::string& error) {
    sqlite3* db = nullptr;
    int status = sqlite3_open(path.c_str(), &db);
    damaged = false;
    if (status == SQLITE_OK) {
        // Another copy of the game may be writing; wait for it rather than give up.
        sqlite3_busy_timeout(db, 5000);
        // The first read tells garbage from a busy file. The checks come before anything
        // is written, so a file moved aside is kept exactly as it was found.
        status = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        damaged = status == SQLITE_OK && (!IntegrityOk(db) || !ShapeOk(db));
        if (status == SQLITE_OK && !damaged)
            status = sqlite3_exec(db, Schema().c_str(), nullptr, nullptr, nullptr);
    }
    damaged |= status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
    if (status == SQLITE_OK && !damaged) return db;
    error = path.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(status));
    sqlite3_close(db);
    return nullptr;
}

std::unique_ptr<SaveDatabase> SaveDatabase::Open(const std::filesystem::path& path,
                                                 std::string& warning, std::string& error) {
    bool damaged = false;
    if (sqlite3* db = OpenChecked(path, damaged, error))
        return std::unique_ptr<SaveDatabase>(new SaveDatabase(db));
    if (!damaged) return nullptr;
    error.clear();
    // Keep the damaged file (and its journal) for whoever wants to look at it.
    std::filesystem::path aside = AsidePath(path);
    std::error_code failed;
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        error = path.string() + ": damaged and cannot be moved aside: " + failed.message();
        return nullptr;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, failed);
    }
    warning = path.string() + ": not a sound save database; moved aside as " + aside.string() +
              " and starting with a fresh one";
    if (sqlite3* db = OpenChecked(path, damaged, error))
        return std::unique_ptr<SaveDatabase>(new SaveDatabase(db));
    return nullptr;
}

std::unique_ptr<SaveDatabase> SaveDatabase::OpenReadOnly(const std::filesystem::path& path,
                                                         std::string& error) {
    sqlite3* db = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        status = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    }
    if (status == SQLITE_OK && IntegrityOk(db) && ShapeOk(db))
        return std::unique_ptr<SaveDatabase>(new SaveDatabase(db));
    error = path.string() + ": " +
            (status != SQLITE_OK ? (db ? sqlite3_errmsg(db) : sqlite3_errstr(status))
                                 : "not a sound save database");
    sqlite3_close(db);
    return nullptr;
}

SaveDatabase::~SaveDatabase() {
    sqlite3_close(db);
}

std::optional<SaveDatabase::LocalValue> SaveDatabase::GetLocal(const std::string& key) const {
    Statement get(db, "SELECT type, value FROM local WHERE key = ?1;");
    get.Bind(1, key);
    if (get.Step() != SQLITE_ROW) return std::nullopt;
    return LocalValue{get.Text(0), get.Text(1)};
}

bool SaveDatabase::PutLocal(const std::string& key, const LocalValue& value) {
    Statement put(db, "INSERT OR REPLACE INTO local(key, type, value) VALUES (?1, ?2, ?3);");
    put.Bind(1, key);
    put.Bind(2, value.type);
    put.Bind(3, value.json);
    return put.Step() == SQLITE_DONE;
}

std::optional<SaveDatabase::CloudValue> SaveDatabase::GetCloud(const std::string& key) const {
    Statement get(db, "SELECT policy, value, written_at FROM cloud WHERE key = ?1;");
    get.Bind(1, key);
    if (get.Step() != SQLITE_ROW) return std::nullopt;
    return CloudValue{static_cast<int>(get.Int(0)), get.Int(1), get.Int(2)};
}

bool SaveDatabase::PutCloud(const std::string& key, const CloudValue& value) {
    Statement put(db,
                  "INSERT OR REPLACE INTO cloud(key, policy, value, written_at) "
                  "VALUES (?1, ?2, ?3, ?4);");
    put.Bind(1, key);
    put.Bind(2, static_cast<int64_t>(value.policy));
    put.Bind(3, value.value);
    put.Bind(4, value.writtenAt);
    return put.Step() == SQLITE_DONE;
}

bool SaveDatabase::Begin() {
    return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveDatabase::Commit() {
    return sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SaveDatabase::ForEachLocal(
    const std::function<void(const std::string&, const LocalValue&)>& f) const {
    Statement all(db, "SELECT key, type, value FROM local ORDER BY key;");
    while (all.Step() == SQLITE_ROW) f(all.Text(0), {all.Text(1), all.Text(2)});
}

void SaveDatabase::ForEachCloud(
    const std::function<void(const std::string&, const CloudValue&)>& f) const {
    Statement all(db, "SELECT key, policy, value, written_at FROM cloud ORDER BY key;");
    while (all.Step() == SQLITE_ROW)
        f(all.Text(0), {static_cast<int>(all.Int(1)), all.Int(2), all.Int(3)});
}

std::string SaveDatabase::LastError() const {
    return sqlite3_errmsg(db);
}

}  // namespace engine
