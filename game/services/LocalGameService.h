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
    // Raises OnNewCloudValues if the file changed since this service last read or wrote it.
    void CheckForNewValues();

    // Blocks until the file work asked for so far is done (quitting, tests).
    void Flush() { worker.Wait(); }

    static constexpr const char* kFileName = "cloud_save.json";

    // None when the file exists but cannot be read as a cloud save (logged); no file
    // reads as an empty save.
    static std::optional<CloudValues> Read(const std::filesystem::path& file);

private:
    static void Merge(CloudValues& into, const CloudValues& from);

    std::filesystem::path file;
    std::atomic<bool> signedIn = false;
    std::filesystem::file_time_type seen;  // the file's time when last read or written; worker only
    // Completions check it, so none arrives after the service is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    engine::BackgroundWorker worker;  // after the state its jobs use, so it stops first
    std::jthread watcher;             // last: it stops before the worker it feeds
};

}  // namespace game
