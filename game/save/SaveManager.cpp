/*
 * Stores the game's integers and typed JSON values in one database and exchanges the integers with
 * a cloud. All calls share one State: the database is opened on first need, and Entry keeps one
 * CloudInteger per key for the run. Uploads, comparisons and dumps read the database rows, while
 * Save, Load and merges go through the entries. When the database cannot be opened, calls go on
 * without it.
 */
#include "game/save/SaveManager.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/storage/SaveDatabase.h"
#include "game/level/SceneLoader.h"
#include "game/save/LevelSaveCode.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

struct State {
    // Records the attempt, not its success: a database that failed to open is not tried, or
    // logged, again until Reset.
    bool opened = false;
    std::unique_ptr<engine::SaveDatabase> database;
    // Borrowed, so it must outlive its use here or be replaced through UseCloud.
    CloudSave* cloud = nullptr;
    std::map<std::string, std::unique_ptr<CloudInteger>> intStorage;
};

// A static inside the function is built on the first call, so the state is ready however early a
// caller comes.
State& S() {
    static State state;
    return state;
}

}  // namespace

// Null when the open failed, so each caller has to check the pointer or pass it on to code that
// does.
engine::SaveDatabase* SaveManager::Database() {
    State& s = S();
    if (s.opened) return s.database.get();
    s.opened = true;
    std::string warning, error;
    s.database = engine::SaveDatabase::Open(engine::DataFolder::Path() / "save.db", warning, error);
    if (!warning.empty()) engine::Log::Warning(warning);
    if (!s.database) engine::Log::Error(error + "; progress of this run will not be kept");
    return s.database.get();
}

CloudInteger& SaveManager::Entry(const std::string& key, MergePolicy type) {
    auto& entry = S().intStorage[key];
    // The policy of a key is fixed by its first use in a run.
    if (!entry) entry = std::make_unique<CloudInteger>(Database(), key, type, 0);
    return *entry;
}

// Nothing here keeps a second call from subscribing again; Initializer::LoadBasicStuff does, with
// its own flag.
void SaveManager::Initialize(engine::Event<>& cloudLoads) {
    cloudLoads.Subscribe([] { onCloudSaveFileLoaded.Raise(); });
}

void SaveManager::UseCloud(CloudSave* cloud) {
    S().cloud = cloud;
}

// Sends the whole set of stored rows, not just the key that changed. The database is fetched
// before the service is checked, so a call without a cloud still opens it.
void SaveManager::SaveToCloud() {
    CloudSave* service = S().cloud;
    engine::SaveDatabase* database = Database();
    if (!service || !service->SignedIn() || !database) return;
    CloudValues values;
    // A row the cloud file could not hold would stop every later read of it: left home.
    database->ForEachCloud([&values](const std::string& key, const auto& stored) {
        std::string reason;
        // A refused row is logged with its reason and skipped; the others still go up.
        if (auto entry = CloudEntry::Checked(stored.value, stored.policy, stored.writtenAt, reason))
            values[key] = *entry;
        else
            engine::Log::Warning("save: \"" + key + "\": " + reason + "; not sent to the cloud");
    });
    service->Upload(std::move(values));
}

// Only keys the game knows come in (the level records, and what the device already
// holds), all in one transaction: a cloud file may hold any number of others.
void SaveManager::MergeCloudValues(const CloudValues& values) {
    std::vector<std::string> known;
    for (int i = 0; i < SceneLoader::kLevelCount; ++i)
        for (GameMode mode : {GameMode::Timed, GameMode::Endless})
            known.push_back(LevelSaveCode::GetSaveCode(i, mode));
    // Entries in memory count as well: without a database they are the only known keys besides the
    // level records.
    for (const auto& [key, entry] : S().intStorage) known.push_back(key);
    engine::SaveDatabase* database = Database();
    if (database)
        database->ForEachCloud(
            [&known](const std::string& key, const auto&) { known.push_back(key); });
    // A level record already stored on the device is listed at least twice. std::unique drops only
    // neighbours that are equal, hence the sort first.
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    // When Begin fails, the values are still merged, only without the shared transaction, and
    // there is nothing to commit.
    bool batch = database && database->Begin();
    for (const std::string& key : known) {
        auto found = values.find(key);
        // A key not yet used in this run gets its entry made with the policy that the cloud sent.
        if (found != values.end())
            Entry(key, found->second.policy).Merge(found->second.value, found->second.writtenAt);
    }
    if (batch && !database->Commit())
        engine::Log::Warning("save: cannot store the cloud's values: " + database->LastError());
}

// Looks one way only: a key that just the cloud has makes no difference, nor do policies or times.
// A device value of 5 against a cloud value of 5 written later counts as equal. Without a database
// the answer is false.
bool SaveManager::DeviceDiffersFrom(const CloudValues& values) {
    engine::SaveDatabase* database = Database();
    bool differs = false;
    if (database)
        database->ForEachCloud([&](const std::string& key, const auto& stored) {
            auto found = values.find(key);
            differs = differs || found == values.end() || found->second.value != stored.value;
        });
    return differs;
}

// The value is set before the upload, because SaveToCloud gathers what it sends from the database.
void SaveManager::Save(const std::string& key, int value, MergePolicy type, bool autoSaveToCloud) {
    Entry(key, type).Set(value);
    if (autoSaveToCloud) SaveToCloud();
}

// Reading makes the entry too, so a Load can be the first use that fixes a key's policy.
int SaveManager::Load(const std::string& key, MergePolicy type) {
    return Entry(key, type).Value();
}

// The type name is stored beside the text so that GetLocal can refuse a read as another type.
// Without a database the value is dropped without a log line.
void SaveManager::PutLocal(const std::string& key, const char* type, const std::string& json) {
    engine::SaveDatabase* database = Database();
    if (database && !database->PutLocal(key, {type, json}))
        engine::Log::Warning("save: cannot store \"" + key + "\": " + database->LastError());
}

// A missing key or a wrong type leaves `value` untouched, but unreadable text leaves it discarded,
// so use it only after a true result.
bool SaveManager::GetLocal(const std::string& key, const char* type, nlohmann::json& value) {
    engine::SaveDatabase* database = Database();
    auto stored = database ? database->GetLocal(key) : std::nullopt;
    if (!stored) return false;
    // No conversion is tried: a key saved as "int" and read as "bool" is refused.
    if (stored->type != type) {
        engine::Log::Warning("save: \"" + key + "\" holds a " + stored->type + ", not a " + type +
                             "; using the default");
        return false;
    }
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    value = nlohmann::json::parse(stored->json, nullptr, false);
    if (value.is_discarded()) {
        engine::Log::Warning("save: \"" + key + "\" is not readable; using the default");
        return false;
    }
    return true;
}

// Opens its own read-only handle instead of calling Database(), so the shared state stays as it
// was.
std::optional<nlohmann::json> SaveManager::Dump(std::string& error) {
    nlohmann::json local = nlohmann::json::object();
    nlohmann::json cloud = nlohmann::json::object();
    std::filesystem::path path = engine::DataFolder::Path() / "save.db";
    std::error_code missing;
    // The link itself is examined, not its target, so a dangling link does not pass for an empty
    // save. Other failures of this check go on to the open below, which reports them.
    if (std::filesystem::symlink_status(path, missing).type() ==
        std::filesystem::file_type::not_found)
        return nlohmann::json{{"local", local}, {"cloud", cloud}};  // nothing saved yet
    std::unique_ptr<engine::SaveDatabase> database =
        engine::SaveDatabase::OpenReadOnly(path, error);
    if (!database) return std::nullopt;
    database->ForEachLocal([&local](const std::string& key, const auto& value) {
        nlohmann::json parsed = nlohmann::json::parse(value.json, nullptr, false);
        // A value that is not JSON is shown as the text it is, so the dump stays JSON.
        local[key] = {{"type", value.type},
                      {"value", parsed.is_discarded() ? nlohmann::json(value.json) : parsed}};
    });
    database->ForEachCloud([&cloud](const std::string& key, const auto& value) {
        std::string reason;
        // The number is cast to a policy only once the row has passed the check. A refused row
        // shows its raw policy number and the reason.
        if (CloudEntry::Checked(value.value, value.policy, value.writtenAt, reason))
            cloud[key] = {{"policy", MergePolicyName(static_cast<MergePolicy>(value.policy))},
                          {"value", value.value}};
        else
            cloud[key] = {{"policy", value.policy}, {"value", value.value}, {"refused", reason}};
    });
    return nlohmann::json{{"local", local}, {"cloud", cloud}};
}

// The entries go before the database because they were made with its pointer. Clearing `opened`
// lets the next use open the file again, perhaps in another folder. The listeners go too, so
// whoever needs cloud loads has to subscribe anew.
void SaveManager::Reset() {
    S().intStorage.clear();
    S().database.reset();
    S().opened = false;
    S().cloud = nullptr;
    onCloudSaveFileLoaded.Clear();
}

}  // namespace game
