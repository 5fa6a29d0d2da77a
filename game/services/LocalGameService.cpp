/*
 * Keeps the cloud save as a JSON file in a shared folder and the unlocked achievements in the
 * local store. Loads, uploads and checks for changes run as jobs on one worker, which post their
 * results to the main thread, where the events are raised. A separate watcher thread only asks for
 * checks at a fixed period. `seen` remembers the file version last handled, so the service's own
 * uploads aren't reported back as news.
 */
#include "game/services/LocalGameService.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/storage/TextFile.h"
#include "game/save/SaveManager.h"

namespace game {

LocalGameService::LocalGameService(const std::filesystem::path& cloudFolder,
                                   std::chrono::milliseconds watchPeriod)
    : file(cloudFolder / kFileName), watcher([this, watchPeriod](const std::stop_token& stop) {
          std::mutex mutex;
          std::condition_variable_any tick;
          // The mutex guards no data; the wait just needs a lock. Since the predicate is never
          // true, the wait ends by the period running out or by a stop request, which wakes it at
          // once.
          std::unique_lock lock(mutex);
          while (true) {
              tick.wait_for(lock, stop, watchPeriod, [] { return false; });
              if (stop.stop_requested()) return;
              CheckForNewValues();
          }
      }) {}

void LocalGameService::SignIn(bool loadCloudAfter) {
    // The event is raised only on a real change, while a requested load goes ahead even if the
    // player was already signed in.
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

void LocalGameService::UnlockAchievement(const std::string& id) {
    if (!signedIn || AchievementUnlocked(id)) return;
    auto unlocked = SaveManager::LoadLocal(kAchievementsKey, std::vector<std::string>{});
    unlocked.push_back(id);
    // Stored before the event is raised, so that a handler asking AchievementUnlocked finds the
    // id.
    SaveManager::SaveLocal(kAchievementsKey, unlocked);
    OnAchievementUnlocked.Raise(id);
}

bool LocalGameService::AchievementUnlocked(const std::string& id) const {
    auto unlocked = SaveManager::LoadLocal(kAchievementsKey, std::vector<std::string>{});
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

void LocalGameService::LoadCloud() {
    if (!signedIn) return;
    // The job holds only a weak reference, so it cannot keep `alive` from expiring. The posted
    // call tests it before touching `this`, which may be gone by then.
    worker.Run([this, alive = std::weak_ptr<bool>(alive)] {
        // The version is taken before reading. If the file is replaced in between, the next check
        // sees a difference and reads again; the other way round, that change would be missed.
        seen = VersionOf(file);
        std::optional<CloudValues> values = Read(file);
        engine::MainThread::Post([this, alive, values = std::move(values)] {
            if (alive.expired()) return;
            // A missing file counts as a load that worked, with no values; an unreadable one
            // raises false with an empty set.
            OnCloudLoadComplete.Raise(values.has_value(), values.value_or(CloudValues{}));
        });
    });
}

// Read, merge and write under one lock, so that two installations sharing the folder
// never lose each other's values; what the merge brought in goes back to the device.
void LocalGameService::Upload(CloudValues values) {
    if (!signedIn) return;
    worker.Run([this, alive = std::weak_ptr<bool>(alive), values = std::move(values)] {
        // A failure here needs no handling of its own, because opening the lock file below then
        // fails and is logged.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::filesystem::path lockPath = file.parent_path() / kLockName;
        // The lock is on a file of its own, since each write replaces the save with a new file and
        // a lock on the old one would no longer keep others out.
        int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Waits until another holder lets go. If locking fails, this upload is given up and the
        // save is not touched.
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
            Warn("cloud save: " + lockPath.string() + ": cannot lock: " + std::strerror(errno));
            if (lock >= 0) ::close(lock);
            return;
        }
        std::optional<CloudValues> cloud = Read(file);
        // An unreadable cloud save may still hold someone's progress: leave it be.
        if (cloud) {
            Merge(*cloud, values);
            nlohmann::json document = nlohmann::json::object();
            for (const auto& [key, entry] : *cloud)
                document[key] = {{"value", entry.value},
                                 {"policy", static_cast<int>(entry.policy)},
                                 {"writtenAt", entry.writtenAt}};
            std::string error;
            // Invalid UTF-8 in a key is replaced, where the default handler would throw.
            std::string text =
                document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
            if (!engine::TextFile::WriteAtomically(file, text, error)) Warn("cloud save: " + error);
            // Taken while the lock is still held, so that another installation's later upload
            // isn't mistaken for this one.
            seen = VersionOf(file);
        }
        ::close(lock);
        // Equal values mean the device already has everything. If the file held a key the device
        // didn't send, the two differ and the merged set goes back.
        if (!cloud || *cloud == values) return;
        engine::MainThread::Post([this, alive, merged = std::move(*cloud)] {
            if (!alive.expired()) OnNewCloudValues.Raise(merged);
        });
    });
}

void LocalGameService::CheckForNewValues() {
    // Also called on the watcher's thread, so it reads only the atomic flag here and leaves `seen`
    // to the worker.
    if (!signedIn) return;
    worker.Run([this, alive = std::weak_ptr<bool>(alive)] {
        Version now = VersionOf(file);
        if (now.size < 0 || now == seen) return;
        // Recorded even if the read below fails, so a bad file is not read and logged again at
        // every period.
        seen = now;
        std::optional<CloudValues> values = Read(file);
        if (!values) return;
        engine::MainThread::Post([this, alive, values = std::move(*values)] {
            if (!alive.expired()) OnNewCloudValues.Raise(values);
        });
    });
}

LocalGameService::Version LocalGameService::VersionOf(const std::filesystem::path& file) {
    struct stat info {};
    // A file that cannot be examined gets the default version, whose size of -1 tells it from an
    // empty file.
    if (::stat(file.c_str(), &info) != 0) return {};
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return {static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size)};
}

void LocalGameService::Warn(std::string message) {
    engine::MainThread::Post([message = std::move(message)] { engine::Log::Warning(message); });
}

std::optional<CloudValues> LocalGameService::Read(const std::filesystem::path& file) {
    auto refuse = [&file](const std::string& why) {
        Warn("cloud save " + file.string() + ": " + why + "; ignored and left as it is");
        return std::nullopt;
    };
    std::error_code missing;
    // Links are not followed, so a link whose target is missing goes on to the read below and
    // doesn't pass for an empty save.
    if (std::filesystem::symlink_status(file, missing).type() ==
        std::filesystem::file_type::not_found)
        return CloudValues{};  // nothing uploaded yet
    std::string text, error;
    // The read error is expected to start with the path and two more characters, which are cut
    // because the warning names the file itself. On a text shorter than that, substr would throw.
    if (!engine::TextFile::Read(file, kLargestFile, text, error))
        return refuse(error.substr(file.string().size() + 2));
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return refuse("not valid JSON");
    if (!document.is_object()) return refuse("not a JSON object");
    CloudValues values;
    // A field of the wrong kind is refused, never converted: a throw would end the
    // game, and a narrowed number would be someone's progress changed.
    auto integer = [](const nlohmann::json& entry, const char* field,
                      int64_t absent) -> std::optional<int64_t> {
        auto found = entry.find(field);
        if (found == entry.end()) return absent;
        // Even 2.0 is refused, being a floating-point number, and so is 9223372036854775808, one
        // above the largest int64_t.
        if (!found->is_number_integer() ||
            (found->is_number_unsigned() && found->get<uint64_t>() > INT64_MAX))
            return std::nullopt;
        return found->get<int64_t>();
    };
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("value")) return refuse(key + ": value: missing");
        auto value = integer(entry, "value", 0);
        if (!value) return refuse(key + ": value: not a 32-bit integer");
        // Only the value is required: a missing policy reads as 1 and a missing time as 0.
        auto policy = integer(entry, "policy", 1);
        if (!policy) return refuse(key + ": policy: not 0, 1 or 2");
        auto writtenAt = integer(entry, "writtenAt", 0);
        if (!writtenAt) return refuse(key + ": writtenAt: not an integer");
        std::string reason;
        auto checked = CloudEntry::Checked(*value, *policy, *writtenAt, reason);
        // One bad entry refuses the whole file. Skipping it would let the next upload write the
        // save back without that entry.
        if (!checked) return refuse(std::string(key).append(": ").append(reason));
        values[key] = *checked;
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
        // The incoming entry's policy decides, not the held one's. The winner replaces the whole
        // entry, policy and time included; keys found only in `into` stay as they are.
        if (MergePolicyPrefers(entry.policy, entry.value, entry.writtenAt, held.value,
                               held.writtenAt))
            held = entry;
    }
}

}  // namespace game
