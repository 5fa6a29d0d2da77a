#include "game/save/SaveManager.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/storage/SaveDatabase.h"

namespace game {
namespace {

struct State {
    bool opened = false;
    std::unique_ptr<engine::SaveDatabase> database;
    CloudSave* cloud = nullptr;
    std::map<std::string, std::unique_ptr<CloudInteger>> intStorage;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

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

void SaveManager::Initialize(engine::Event<>& cloudLoads) {
    cloudLoads.Subscribe([] { onCloudSaveFileLoaded.Raise(); });
}

void SaveManager::UseCloud(CloudSave* cloud) {
    S().cloud = cloud;
}

void SaveManager::SaveToCloud() {
    CloudSave* service = S().cloud;
    engine::SaveDatabase* database = Database();
    if (!service || !service->SignedIn() || !database) return;
    CloudValues values;
    database->ForEachCloud([&values](const std::string& key, const auto& stored) {
        values[key] = {static_cast<int>(stored.value), static_cast<MergePolicy>(stored.policy),
                       stored.writtenAt};
    });
    service->Upload(std::move(values));
}

void SaveManager::MergeCloudValues(const CloudValues& values) {
    for (const auto& [key, entry] : values)
        Entry(key, entry.policy).Merge(entry.value, entry.writtenAt);
}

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

void SaveManager::Save(const std::string& key, int value, MergePolicy type, bool autoSaveToCloud) {
    Entry(key, type).Set(value);
    if (autoSaveToCloud) SaveToCloud();
}

int SaveManager::Load(const std::string& key, MergePolicy type) {
    return Entry(key, type).Value();
}

void SaveManager::PutLocal(const std::string& key, const char* type, const std::string& json) {
    engine::SaveDatabase* database = Database();
    if (database && !database->PutLocal(key, {type, json}))
        engine::Log::Warning("save: cannot store \"" + key + "\": " + database->LastError());
}

bool SaveManager::GetLocal(const std::string& key, const char* type, nlohmann::json& value) {
    engine::SaveDatabase* database = Database();
    auto stored = database ? database->GetLocal(key) : std::nullopt;
    if (!stored) return false;
    if (stored->type != type) {
        engine::Log::Warning("save: \"" + key + "\" holds a " + stored->type + ", not a " + type +
                             "; using the default");
        return false;
    }
    value = nlohmann::json::parse(stored->json, nullptr, false);
    if (value.is_discarded()) {
        engine::Log::Warning("save: \"" + key + "\" is not readable; using the default");
        return false;
    }
    return true;
}

nlohmann::json SaveManager::Dump() {
    nlohmann::json local = nlohmann::json::object();
    nlohmann::json cloud = nlohmann::json::object();
    if (engine::SaveDatabase* database = Database()) {
        database->ForEachLocal([&local](const std::string& key, const auto& value) {
            local[key] = {{"type", value.type},
                          {"value", nlohmann::json::parse(value.json, nullptr, false)}};
        });
        database->ForEachCloud([&cloud](const std::string& key, const auto& value) {
            cloud[key] = {{"policy", MergePolicyName(static_cast<MergePolicy>(value.policy))},
                          {"value", value.value}};
        });
    }
    return {{"local", local}, {"cloud", cloud}};
}

void SaveManager::Reset() {
    S().intStorage.clear();
    S().database.reset();
    S().opened = false;
    S().cloud = nullptr;
    onCloudSaveFileLoaded.Clear();
}

}  // namespace game
