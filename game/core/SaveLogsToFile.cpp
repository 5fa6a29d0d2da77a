/*
 * Gathers engine log messages and platform log lines in memory and saves them as JSON when the app
 * is paused or loses focus. While the component is enabled, engine messages arrive through a
 * subscription and platform lines through a routine that drains them once a frame; both end in
 * Record, which adds the local time. Saving removes no records, so each save covers the whole
 * collection so far.
 */
#include "game/core/SaveLogsToFile.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/platform/SystemLog.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "game/core/DataSaver.h"

namespace game {
namespace {

std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // tm_gmtoff is in seconds, and the sign is printed apart from the digits: -12600 becomes -210
    // minutes and then "-03:30".
    long offset = local.tm_gmtoff / 60;
    char zone[40];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60);
    return std::string(stamp) + zone;
}

}  // namespace

engine::Routine SaveLogsToFile::DrainEveryFrame(engine::ObjectRef<SaveLogsToFile> owner) {
    // The handle is resolved again after each wait, so the routine ends once the component is
    // gone.
    while (SaveLogsToFile* self = owner.Get()) {
        self->DrainSystemLog();
        co_await engine::wait::EndOfFrame();
    }
}

void SaveLogsToFile::Awake() {
    engine::SceneManager::DontDestroyOnLoad(Object());
}

void SaveLogsToFile::OnEnable() {
    subscription = engine::Log::OnMessage().Subscribe(
        *this, [this](const engine::LogMessage& m) { Record(m); });
    engine::SystemLog::StartListening();
    drain = engine::Routines::Start(Object(), DrainEveryFrame(this));
}

void SaveLogsToFile::OnDisable() {
    // Undoes each step of OnEnable; a subscription left behind would record messages twice after
    // the next enable.
    engine::Log::OnMessage().Unsubscribe(subscription);
    engine::SystemLog::StopListening();
    engine::Routines::Stop(drain);
    drain = 0;
}

void SaveLogsToFile::DrainSystemLog() {
    engine::SystemLog::Drain(systemLines);
    for (const std::string& line : systemLines)
        Record({"LOGCAT: " + line, "", engine::LogType::Log});
    systemLines.clear();
}

void SaveLogsToFile::Record(const engine::LogMessage& message) {
    logs.logInfoList.push_back({message.message, message.stackTrace,
                                std::string(engine::LogTypeName(message.type)), LocalTimeStamp()});
}

void SaveLogsToFile::OnApplicationPause(bool paused) {
    if (paused && enableSave) Save();
}

void SaveLogsToFile::OnApplicationFocus(bool focused) {
    if (!focused && enableSave) Save();
}

bool SaveLogsToFile::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Logs& l : logs.logInfoList)
        list.push_back({{"condition", l.condition},
                        {"stackTrace", l.stackTrace},
                        {"type", l.type},
                        {"dateTime", l.dateTime}});
    nlohmann::json document = {{"logInfoList", list}};
    return DataSaver::saveData(document, kFileName);
}

}  // namespace game
