#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/platform/BackgroundWorker.h"
#include "game/services/GameService.h"

namespace game {

// The desktop stand-in: the player is signed in as the local profile, and the cloud
// save is one JSON file in a folder that two installations may share.
class LocalGameService : public GameService {
public:
    // Every `watchPeriod` the file is checked for another installation's uploads.
    explicit LocalGameService(const std::filesystem::path& cloudFolder,
                              std::chrono::milliseconds watchPeriod = std::chrono::seconds(3));

    void SignIn(bool loadCloudAfter) override;
    void SignOut() override;
    bool SignedIn() const override { return signedIn; }
    void LoadCloud() override;
    void Upload(CloudValues values) override;
    // Kept in the local store: the desktop has no achievements server.
    void UnlockAchievement(const std::string& id) override;
    bool AchievementUnlocked(const std::string& id) const override;
    static constexpr const char* kAchievementsKey = "achievementsUnlocked";
    // Raises OnNewCloudValues if the file changed since this service last read or wrote it.
    void CheckForNewValues();

    // Blocks until the file work asked for so far is done (quitting, tests).
    void Flush() { worker.Wait(); }

    static constexpr const char* kFileName = "cloud_save.json";
    // Held (flock) by whoever reads, merges and writes the file, across installations.
    static constexpr const char* kLockName = "cloud_save.json.lock";
    // Far above what the game writes (a few dozen keys), still read in a moment.
    static constexpr size_t kLargestFile = 64 << 20;

    // None when the file exists but cannot be read as a cloud save (logged); no file
    // reads as an empty save.
    static std::optional<CloudValues> Read(const std::filesystem::path& file);

private:
    // What tells one version of the file from another: every write is a new file, so
    // its inode changes even when the clock's tick does not.
    struct Version {
        int64_t modified = 0;
        uint64_t inode = 0;
        int64_t size = -1;
        bool operator==(const Version&) const = default;
    };
    static Version VersionOf(const std::filesystem::path& file);
    static void Merge(CloudValues& into, const CloudValues& from);
    // Warnings go to the log on the main thread, as all logging does.
    static void Warn(std::string message);

    std::filesystem::path file;
    std::atomic<bool> signedIn = false;
    Version seen;  // the file when last read or written; worker only
    // Completions check it, so none arrives after the service is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    engine::BackgroundWorker worker;  // after the state its jobs use, so it stops first
    std::jthread watcher;             // last: it stops before the worker it feeds
};

}  // namespace game
