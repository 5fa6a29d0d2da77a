#include "game/services/LocalGameService.h"

#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/MainThread.h"
#include "engine/log/Log.h"
#include "engine/storage/TextFile.h"

namespace game {

LocalGameService::LocalGameService(const std::filesystem::path& cloudFolder,
                                   std::chrono::milliseconds watchPeriod)
    : file(cloudFolder / kFileName), watcher([this, watchPeriod](const std::stop_token& stop) {
          std::mutex mutex;
          std::condition_variable_any tick;
          std::unique_lock lock(mutex);
          while (true) {
              tick.wait_for(lock, stop, watchPeriod, [] { return false; });
              if (stop.stop_requested()) return;
              CheckForNewValues();
          }
      }) {}

void LocalGameService::SignIn(bool loadCloudAfter) {
    if (!signedIn) {
        signedIn = true;
        OnSignedInChanged.Raise(true);
    }
    if (loadCloudAfter) LoadCloud();
}

void LocalGameService::SignOut() {
    if (!signedIn) return;
    signedIn = false;
    OnSignedInChanged.Raise(false);
}

void LocalGameService::LoadCloud() {
    if (!signedIn) return;
    worker.Run([this, alive = std::weak_ptr<bool>(alive)] {
        std::error_code ignored;
        seen = std::filesystem::last_write_time(file, ignored);
        std::optional<CloudValues> values = Read(file);
        engine::MainThread::Post([this, alive, values = std::move(values)] {
            if (alive.expired()) return;
            OnCloudLoadComplete.Raise(values.has_value(), values.value_or(CloudValues{}));
        });
    });
}

void LocalGameService::Upload(CloudValues values) {
    if (!signedIn) return;
    worker.Run([this, values = std::move(values)] {
        std::optional<CloudValues> cloud = Read(file);
        // An unreadable cloud save may still hold someone's progress: leave it be.
        if (!cloud) return;
        Merge(*cloud, values);
        nlohmann::json document = nlohmann::json::object();
        for (const auto& [key, entry] : *cloud)
            document[key] = {{"value", entry.value},
                             {"policy", static_cast<int>(entry.policy)},
                             {"writtenAt", entry.writtenAt}};
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::string error;
        if (!engine::TextFile::WriteAtomically(file, document.dump(2) + "\n", error))
            engine::Log::Warning("cloud save: " + error);
        seen = std::filesystem::last_write_time(file, ignored);
    });
}

void LocalGameService::CheckForNewValues() {
    if (!signedIn) return;
    worker.Run([this, alive = std::weak_ptr<bool>(alive)] {
        std::error_code missing;
        std::filesystem::file_time_type time = std::filesystem::last_write_time(file, missing);
        if (missing || time == seen) return;
        seen = time;
        std::optional<CloudValues> values = Read(file);
        if (!values) return;
        engine::MainThread::Post([this, alive, values = std::move(*values)] {
            if (!alive.expired()) OnNewCloudValues.Raise(values);
        });
    });
}

std::optional<CloudValues> LocalGameService::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return CloudValues{};  // nothing uploaded yet
    std::string text((std::istreambuf_iterator<char>(in)), {});
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    auto refuse = [&file](const std::string& why) {
        engine::Log::Warning("cloud save " + file.string() + ": " + why +
                             "; ignored and left as it is");
        return std::nullopt;
    };
    if (document.is_discarded()) return refuse("not valid JSON");
    if (!document.is_object()) return refuse("not a JSON object");
    CloudValues values;
    // A field of the wrong kind is refused, never converted: a throw would end the
    // game, and a narrowed number would be someone's progress changed.
    auto integer = [](const nlohmann::json& entry, const char* field, int64_t absent, int64_t least,
                      int64_t most) -> std::optional<int64_t> {
        if (!entry.contains(field)) return absent;
        const nlohmann::json& v = entry[field];
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
            return std::nullopt;
        int64_t n = v.get<int64_t>();
        if (n < least || n > most) return std::nullopt;
        return n;
    };
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("value")) return refuse(key + ": value: missing");
        auto value = integer(entry, "value", 0, INT32_MIN, INT32_MAX);
        if (!value) return refuse(key + ": value: not a 32-bit integer");
        auto policy = integer(entry, "policy", 1, 0, 2);
        if (!policy) return refuse(key + ": policy: not 0, 1 or 2");
        auto writtenAt = integer(entry, "writtenAt", 0, INT64_MIN, INT64_MAX);
        if (!writtenAt) return refuse(key + ": writtenAt: not an integer");
        values[key] = {static_cast<int>(*value), static_cast<MergePolicy>(*policy), *writtenAt};
    }
    return values;
}

void LocalGameService::Merge(CloudValues& into, const CloudValues& from) {
    for (const auto& [key, entry] : from) {
        auto found = into.find(key);
        if (found == into.end()) {
            into[key] = entry;
            continue;
        }
        CloudEntry& held = found->second;
        if (MergePolicyPrefers(entry.policy, entry.value, entry.writtenAt, held.value,
                               held.writtenAt))
            held = entry;
    }
}

}  // namespace game
