#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace game {

struct Logs {
    std::string condition;
    std::string stackTrace;
    std::string type;
    std::string dateTime;  // local time, "yyyy-MM-ddTHH:mm:sszzz"
};

struct LogInfo {
    std::vector<Logs> logInfoList;
};

// Collects every engine log message and the platform's own log lines, and writes them
// all to "tramvale_log.txt" in the data folder whenever the app goes to the background.
class SaveLogsToFile : public engine::Component {
public:
    static constexpr const char* kFileName = "tramvale_log.txt";

    bool enableSave = true;

    const LogInfo& Collected() const { return logs; }
    // False when the file could not be written; the records stay for the next try.
    bool Save() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static engine::Routine DrainEveryFrame(engine::ObjectRef<SaveLogsToFile> owner);
    void Record(const engine::LogMessage& message);
    void DrainSystemLog();

    LogInfo logs;
    engine::SubscriptionId subscription = 0;
    engine::RoutineId drain = 0;
    std::vector<std::string> systemLines;
};

}  // namespace game
