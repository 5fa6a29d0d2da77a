#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/BackgroundWorker.h"
#include "game/core/LevelResult.h"

namespace game {

// Level starts and ends, as events with parameters. Only with the player's accept of
// the privacy notice: each goes as one JSON line to "analytics.jsonl" in the data
// folder and, when an analytics address is configured, up to it in batches.
class Analytics {
public:
    static constexpr const char* kEventLevelStarted = "started_level_";
    static constexpr const char* kEventLevelCompleted = "completed_level_";
    static constexpr const char* kEventLevelFailed = "failed_level_";
    static constexpr const char* kParamStarGained = "Star Gained";
    static constexpr const char* kParamTimeTaken = "Time Taken";
    static constexpr const char* kParamNumberTries = "Number Of Tries";
    static constexpr const char* kParamLevelFailed = "Failure Reason";
    static constexpr const char* kFileName = "analytics.jsonl";
    // Lines waiting to go up: beyond this the oldest are dropped.
    static constexpr size_t kQueueCap = 500;
    static constexpr size_t kBatchSize = 50;
    static constexpr int kAttempts = 3;

    static void Init();
    static bool Initialized() { return initialized; }
    static void LevelOpened(int levelNumber);
    static void LevelCompleted(int levelNumber, int starsGained, float timeTaken, int noOfTries);
    static void LevelFailed(int levelNumber, LevelResult reason);

    // Lines not yet sent; dropped when the player withdraws.
    static size_t Queued() { return queue.size() + inFlight.size(); }
    static void DropQueue();
    // Blocks until no upload is on its way and every answer is handled (tests).
    static void WaitForUploads();
    static void Reset();

private:
    static void Send(const std::string& name, nlohmann::ordered_json parameters);
    static void UploadNext();
    static void Uploaded(bool ok, const std::string& error);

    static inline bool initialized = false;
    static inline bool fileWarned = false;
    static inline int answers = 0;  // uploads answered, for WaitForUploads
    static inline std::deque<std::string> queue;
    static inline std::vector<std::string> inFlight;
    static inline std::shared_ptr<std::atomic<bool>> cancel;
    static inline std::unique_ptr<engine::BackgroundWorker> worker;
};

}  // namespace game
