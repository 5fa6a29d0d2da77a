/*
 * Turns level starts and ends into JSON lines, appends them to a local file and, when an address
 * is set, uploads them in batches. An event goes through Send into the queue; UploadNext moves a
 * batch from there to inFlight and hands a copy to the worker, whose answer returns through the
 * main thread to Uploaded. A non-empty inFlight marks the one batch under way, so batches go up
 * one after another. The static state has no lock: the worker's job uses only what it captured.
 */
#include "game/services/Analytics.h"

#include <fstream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/BackgroundWorker.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"

namespace game {
namespace {

constexpr std::chrono::milliseconds kUploadTimeout{5000};
constexpr std::chrono::milliseconds kFirstRetryDelay{1000};

// A wait the quitting game can cut short.
void Pause(std::chrono::milliseconds delay, const std::atomic<bool>& stop) {
    // The flag is looked at between slices, so a 1000 ms wait takes 20 sleeps and ends about 50 ms
    // after a stop.
    constexpr std::chrono::milliseconds kSlice{50};
    for (auto waited = std::chrono::milliseconds(0); waited < delay && !stop.load();
         waited += kSlice)
        std::this_thread::sleep_for(kSlice);
}

}  // namespace

void Analytics::Init() {
    SDKManager::InitializeFirebase();
    initialized = true;
}

void Analytics::LevelOpened(int levelNumber) {
    Send(kEventLevelStarted + std::to_string(levelNumber), nlohmann::ordered_json::object());
}

void Analytics::LevelCompleted(int levelNumber, int starsGained, float timeTaken, int noOfTries) {
    // The level number is part of the event name: level 3 gives "completed_level_3", and the
    // parameters keep the order written here.
    Send(kEventLevelCompleted + std::to_string(levelNumber),
         {{kParamStarGained, static_cast<int64_t>(starsGained)},
          {kParamTimeTaken, static_cast<double>(timeTaken)},
          {kParamNumberTries, static_cast<int64_t>(noOfTries)}});
}

void Analytics::LevelFailed(int levelNumber, LevelResult reason) {
    Send(kEventLevelFailed + std::to_string(levelNumber),
         {{kParamLevelFailed, std::string(LevelResultName(reason))}});
}

void Analytics::Send(const std::string& name, nlohmann::ordered_json parameters) {
    if (!initialized) Init();
    // Without consent the event is lost: it reaches neither the file nor the queue, and is not
    // made up for later.
    if (!SDKManager::DataCollectionAllowed()) return;
    std::string line =
        nlohmann::ordered_json{{"event", name}, {"parameters", std::move(parameters)}}.dump();
    std::ofstream file(engine::DataFolder::Path() / kFileName, std::ios::app | std::ios::binary);
    file << line << '\n';
    // Flushing makes a failed write show in the stream's state before the test below. The warning
    // comes once until Reset, and the upload goes on without the file.
    file.flush();
    if (!file && !fileWarned) {
        fileWarned = true;
        engine::Log::Warning(std::string(kFileName) + ": cannot write the file");
    }
    if (ServiceSettings::Current().analyticsUrl.empty()) return;
    // The cap counts the batch in flight too, but only waiting lines can be dropped: with 50 in
    // flight and 450 waiting, a new line makes 501 and the oldest waiting one goes.
    queue.push_back(std::move(line));
    while (Queued() > kQueueCap && !queue.empty()) queue.pop_front();
    UploadNext();
}

void Analytics::UploadNext() {
    if (!inFlight.empty() || queue.empty()) return;
    const std::string& url = ServiceSettings::Current().analyticsUrl;
    std::string reason;
    if (!engine::HttpClient::Allowed(url, reason)) {
        engine::Log::Warning("analytics: " + url + ": " + reason + "; nothing is uploaded");
        // Lines for a refused address would only pile up, so they are dropped from memory. The
        // next event is queued and checked against the address again.
        queue.clear();
        return;
    }
    std::string body;
    // Each line is kept in inFlight as well as in the body, so that a failed batch can be queued
    // again. 120 waiting lines go up as 50, 50 and 20.
    while (!queue.empty() && inFlight.size() < kBatchSize) {
        body += queue.front() + '\n';
        inFlight.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    if (!worker) {
        cancel = std::make_shared<std::atomic<bool>>(false);
        worker = std::make_unique<engine::BackgroundWorker>();
    }
    // The job shares ownership of the flag, which therefore outlives the reset of `cancel` in
    // DropQueue.
    worker->Run([url, body = std::move(body), stop = cancel] {
        engine::HttpResponse response;
        auto delay = kFirstRetryDelay;
        for (int attempt = 0; attempt < kAttempts && !stop->load(); ++attempt) {
            if (attempt > 0) {
                Pause(delay, *stop);
                // With three attempts the waits are 1000 ms before the second and 2000 ms before
                // the third.
                delay *= 2;
            }
            response = engine::HttpClient::Post(url, body, "application/x-ndjson", kUploadTimeout,
                                                stop.get());
            if (response.ok) break;
        }
        if (stop->load()) return;
        engine::MainThread::Post([ok = response.ok, error = response.error, stop] {
            // DropQueue may run after the answer was posted. Without this second look, a stale
            // answer would empty the inFlight of a newer batch.
            if (!stop->load()) Uploaded(ok, error);
        });
    });
}

// A batch that failed every attempt goes back to the front and waits for the next event.
void Analytics::Uploaded(bool ok, const std::string& error) {
    // Counted before any early return, because WaitForUploads takes an unchanged count to mean
    // that no answer came.
    ++answers;
    std::vector<std::string> batch = std::move(inFlight);
    inFlight.clear();
    if (!SDKManager::DataCollectionAllowed()) return;
    if (!ok) {
        engine::Log::Warning("analytics: upload failed: " + error + "; kept for later");
        // Inserted at the front, the batch stays ahead of newer lines and the order of events
        // holds.
        queue.insert(queue.begin(), batch.begin(), batch.end());
        while (queue.size() > kQueueCap) queue.pop_front();
        return;
    }
    UploadNext();
}

// A batch on its way is stopped too: after a withdrawal nothing more goes up.
void Analytics::DropQueue() {
    // Raised before the worker is destroyed, so that a running transfer or pause can end early.
    if (cancel) cancel->store(true);
    worker.reset();
    cancel.reset();
    queue.clear();
    inFlight.clear();
}

// Each answer may start the next batch, so this waits until none is on its way.
void Analytics::WaitForUploads() {
    // A batch whose job ended without an answer (it threw) ends the wait too.
    for (int answered = -1; worker && !inFlight.empty() && answered != answers;) {
        answered = answers;
        worker->Wait();
        // The job only posts its answer; running the pending calls here is what lets Uploaded
        // empty inFlight or start the next batch.
        engine::MainThread::RunPending();
    }
}

void Analytics::Reset() {
    DropQueue();
    initialized = false;
    fileWarned = false;
}

}  // namespace game
