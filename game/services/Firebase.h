#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/BackgroundWorker.h"
#include "engine/scene/EngineObject.h"
#include "engine/scene/Event.h"

namespace engine {
struct HttpResponse;
}

namespace game {

// The desktop stand-in for the phone's remote-configuration service: one JSON object
// fetched at start-up from the address in the settings, in the background, and made
// active on the main thread. Without an address it is ready at once and never fetches.
class Firebase {
public:
    static constexpr size_t kLargestAnswer = 64 << 10;
    static constexpr std::chrono::milliseconds kFetchTimeout{5000};

    // Once per run; does nothing after a refused address either.
    static void Init();
    static bool Initialized() { return initialized; }
    static bool DataFetched() { return dataFetched; }
    // The configured address cannot be used (plain http to another machine, not a URL).
    static bool ErrorDetected() { return errorDetected; }
    static bool FetchingDependencies() { return fetching; }
    // The fetched values, active since OnDataFetched; an empty object before.
    static const nlohmann::json& ActiveValues() { return activeValues; }

    // Calls `handler` on every completed fetch. A subscriber that comes after the
    // fetch is called at once, alone.
    static void SubscribeDataFetched(std::function<void()> handler);
    static void SubscribeDataFetched(const engine::EngineObject& owner,
                                     std::function<void()> handler);

    // Waits for a fetch in flight, for tools that print what is in use.
    static void WaitForFetch();
    // Stops a fetch in flight and forgets the run's values.
    static void Reset();

private:
    static void Complete(const engine::HttpResponse& response);

    static inline bool initialized = false;
    static inline bool dataFetched = false;
    static inline bool errorDetected = false;
    static inline bool fetching = false;
    static inline nlohmann::json activeValues = nlohmann::json::object();
    static inline engine::Event<> onDataFetched;
    static inline std::shared_ptr<std::atomic<bool>> cancel;
    static inline std::unique_ptr<engine::BackgroundWorker> worker;
};

}  // namespace game
