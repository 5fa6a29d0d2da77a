#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// "Log", "Warning", "Error", "Assert" or "Exception".
std::string_view LogTypeName(LogType type);

struct LogMessage {
    std::string message;
    std::string stackTrace;  // filled for errors, asserts and exceptions
    LogType type;
};

// The engine log. Every message goes to the listeners; warnings and worse are also
// echoed to stderr unless the host quietened it.
class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }
    static void Write(LogType type, std::string_view message);

    static Event<const LogMessage&>& OnMessage();
    // Least severe type echoed to stderr.
    static void SetEchoLevel(LogType least);
    static void Reset();
};

}  // namespace engine
