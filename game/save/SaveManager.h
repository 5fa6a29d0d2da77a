#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Event.h"
#include "game/core/GameMode.h"
#include "game/save/CloudInteger.h"
#include "game/save/CloudSave.h"
#include "game/save/SettingsSaveClass.h"

namespace engine {
class SaveDatabase;
}

namespace game {

// Everything the game remembers between runs: typed local values and the cloud integers,
// both kept in "save.db" in the data folder, opened on first use.
class SaveManager {
public:
    // Relays `cloudLoads`, the game service's cloud loads, as this store's
    // OnCloudSaveFileLoaded.
    static void Initialize(engine::Event<>& cloudLoads);
    // The cloud the integers go up to; none (the default) keeps them on the device.
    static void UseCloud(CloudSave* cloud);
    static void Save(const std::string& key, int value, MergePolicy type = MergePolicy::Highest,
                     bool autoSaveToCloud = true);
    static int Load(const std::string& key, MergePolicy type = MergePolicy::Highest);
    // Sends every cloud integer the device holds; without sign-in it stays on the device.
    static void SaveToCloud();
    // The cloud's copy meets the device's: each cloud integer keeps what its policy prefers.
    static void MergeCloudValues(const CloudValues& values);
    // Whether the device holds a cloud integer that `values` lacks or holds otherwise.
    static bool DeviceDiffersFrom(const CloudValues& values);

    template <typename T>
    static void SaveLocal(const std::string& key, const T& value) {
        PutLocal(key, TypeName<T>(), nlohmann::json(value).dump());
    }
    template <typename T>
    static T LoadLocal(const std::string& key, T defaultValue) {
        nlohmann::json stored;
        if (!GetLocal(key, TypeName<T>(), stored)) return defaultValue;
        return stored.get<T>();
    }
    // The stored value as it stands, unread, for callers that check it themselves;
    // none when missing or of another type.
    template <typename T>
    static std::optional<nlohmann::json> LoadLocalJson(const std::string& key) {
        nlohmann::json stored;
        if (!GetLocal(key, TypeName<T>(), stored)) return std::nullopt;
        return stored;
    }

    static engine::Event<>& OnCloudSaveFileLoaded() { return onCloudSaveFileLoaded; }

    // Every local key with its type and value, and every cloud integer with its policy,
    // read without changing anything. None with `error` set when the save cannot be read.
    static std::optional<nlohmann::json> Dump(std::string& error);
    // Closes the database and forgets the cloud integers (tests, a new data folder).
    static void Reset();

private:
    template <typename T>
    static constexpr const char* TypeName() {
        if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, int>)
            return "int";
        else if constexpr (std::is_same_v<T, int64_t>)
            return "int64";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else if constexpr (std::is_same_v<T, GameMode>)
            return "GameMode";
        else if constexpr (std::is_same_v<T, SettingsSaveClass>)
            return "SettingsSaveClass";
        else if constexpr (std::is_same_v<T, std::map<int, int>>)
            return "map<int,int>";
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
            return "list<string>";
        else
            static_assert(!sizeof(T), "add the type's name here");
    }
    static engine::SaveDatabase* Database();
    static CloudInteger& Entry(const std::string& key, MergePolicy type);
    static void PutLocal(const std::string& key, const char* type, const std::string& json);
    // False when the key is missing or holds a value of another type (logged).
    static bool GetLocal(const std::string& key, const char* type, nlohmann::json& value);

    static inline engine::Event<> onCloudSaveFileLoaded;
};

}  // namespace game
