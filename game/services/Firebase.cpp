/*
 * Fetches one JSON object of remote values in the background and makes it active on the main
 * thread. Init checks the address and starts the download, and Complete either swaps in the new
 * values and tells the subscribers or leaves the old ones. Cancelling goes through a flag shared
 * by the download and its posted answer.
 */
#include "game/services/Firebase.h"

#include "engine/log/Log.h"
#include "engine/platform/BackgroundWorker.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "game/core/GameDebug.h"
#include "game/services/ServiceSettings.h"

namespace game {

void Firebase::Init() {
    if (initialized || errorDetected || fetching) return;
    const std::string& url = ServiceSettings::Current().remoteValuesUrl;
    if (url.empty()) {
        initialized = true;
        return;
    }
    std::string reason;
    if (!engine::HttpClient::Allowed(url, reason)) {
        engine::Log::Warning("remote values: " + url + ": " + reason + "; using the values in use");
        // `initialized` stays false here, so it is this flag that keeps later calls from trying
        // the address again.
        errorDetected = true;
        return;
    }
    GameDebug::Log("Firebase Initiated");
    fetching = true;
    // Set before the answer is in, so it doesn't mean that values have arrived; `dataFetched`
    // does. A failed download leaves it set, and Init won't try again until Reset.
    initialized = true;
    cancel = std::make_shared<std::atomic<bool>>(false);
    worker = std::make_unique<engine::BackgroundWorker>();
    worker->Run([url, stop = cancel] {
        engine::HttpResponse response =
            engine::HttpClient::Get(url, kLargestAnswer, kFetchTimeout, stop.get());
        if (stop->load()) return;
        engine::MainThread::Post([response = std::move(response), stop] {
            if (!stop->load()) Complete(response);
        });
    });
}

void Firebase::Complete(const engine::HttpResponse& response) {
    fetching = false;
    const std::string& url = ServiceSettings::Current().remoteValuesUrl;
    if (!response.ok) {
        engine::Log::Warning("remote values: " + url + ": " + response.error +
                             "; keeping the values in use");
        return;
    }
    // Parsing without exceptions gives a discarded value for bad text. Valid JSON such as [] or 5
    // is refused as well.
    nlohmann::json values = nlohmann::json::parse(response.body, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        engine::Log::Warning("remote values: " + url +
                             ": the answer is not a JSON object; keeping the values in use");
        return;
    }
    // Values and flag are set before the event, so handlers already read the new values.
    activeValues = std::move(values);
    dataFetched = true;
    onDataFetched.Raise();
}

void Firebase::SubscribeDataFetched(std::function<void()> handler) {
    // The call must come before the subscription, which moves the handler away.
    if (dataFetched) handler();
    onDataFetched.Subscribe(std::move(handler));
}

void Firebase::SubscribeDataFetched(const engine::EngineObject& owner,
                                    std::function<void()> handler) {
    if (dataFetched) handler();
    onDataFetched.Subscribe(owner, std::move(handler));
}

void Firebase::WaitForFetch() {
    if (worker) worker->Wait();
    // The worker's job only posts the response; Complete runs here.
    engine::MainThread::RunPending();
}

void Firebase::Reset() {
    // This also silences an answer already posted, which would otherwise refill the values cleared
    // below.
    if (cancel) cancel->store(true);
    worker.reset();  // the transfer sees the cancel within a moment
    cancel.reset();
    initialized = dataFetched = errorDetected = fetching = false;
    activeValues = nlohmann::json::object();
    onDataFetched.Clear();
}

}  // namespace game
