/*
 * Builds a LogMessage, echoes it to stderr if it is severe enough and raises it to the listeners.
 * Severity is the declaration order of LogType, so a new type's place in the enum decides whether
 * it gets a stack trace and an echo.
 */
#include "engine/log/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

struct State {
    Event<const LogMessage&> onMessage;
    LogType echoLevel = LogType::Warning;
};

State& S() {
    static State state;
    return state;
}

std::string StackTrace() {
    void* frames[32];
    int count = backtrace(frames, 32);
    // The symbols come as one malloc'd block with the strings inside, so a single free releases
    // them; on failure it's null and the trace stays empty.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    std::string text;
    // Frame 0 is this function and 1 is Write: start at the caller of the log call.
    for (int i = 2; symbols && i < count; ++i) text.append(symbols.get()[i]).push_back('\n');
    return text;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message) {
    State& s = S();
    LogMessage entry{std::string(message), type >= LogType::Error ? StackTrace() : "", type};
    // The name can go to %s because the views cover whole string literals, which end in a null.
    if (type >= s.echoLevel)
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type).data(), entry.message.c_str());
    s.onMessage.Raise(entry);
}

Event<const LogMessage&>& Log::OnMessage() {
    return S().onMessage;
}

void Log::SetEchoLevel(LogType least) {
    S().echoLevel = least;
}

void Log::Reset() {
    // Drops the listeners as well as the echo level.
    S() = State{};
}

}  // namespace engine
