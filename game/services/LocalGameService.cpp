#include "game/services/LocalGameService.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/MainThread.h"
#include "engine/log/Log.h"
#include "engine/storage/TextFile.h"

namespace game {

LocalGameService::LocalGameService(std::filesystem::path cloudFolder,
                                   std::chrono::milliseconds watchPeriod)
    : file(std::move(cloudFolder) / kFileName), watcher([this, watchPeriod](std::stop_token stop) {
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
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_number_integer())
            return refuse(key + ": value: not an integer");
        int policy = entry.value("policy", 1);
        if (policy < 0 || policy > 2) return refuse(key + ": policy: not 0, 1 or 2");
        values[key] = {entry["value"].get<int>(), static_cast<MergePolicy>(policy),
                       entry.value("writtenAt", int64_t{0})};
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
