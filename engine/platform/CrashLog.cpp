#include "engine/platform/CrashLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

struct Fatal {
    int signal;
    const char* line;
};
constexpr std::array<Fatal, 5> kFatal{{{SIGSEGV, "crashed: SIGSEGV\n"},
                                       {SIGABRT, "crashed: SIGABRT\n"},
                                       {SIGFPE, "crashed: SIGFPE\n"},
                                       {SIGILL, "crashed: SIGILL\n"},
                                       {SIGBUS, "crashed: SIGBUS\n"}}};

// Filled before any signal can come: the handler only copies them out with write(2).
char filePath[4096];
char firstLine[512];
// A stack of its own, so that a stack overflow can still be told.
alignas(16) char handlerStack[64 * 1024];
// What was there before (the default, or a sanitizer's handler): it ends the process.
std::array<struct sigaction, kFatal.size()> previous;
bool installed = false;

void WriteAll(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t written = write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void Tell(int fd, const char* signalLine, void* const* frames, int frameCount) {
    WriteAll(fd, firstLine);
    WriteAll(fd, signalLine);
    backtrace_symbols_fd(frames, frameCount, fd);
}

void OnFatalSignal(int signal) {
    size_t index = 0;
    while (index + 1 < kFatal.size() && kFatal[index].signal != signal) ++index;
    void* frames[64];
    int frameCount = backtrace(frames, static_cast<int>(std::size(frames)));
    int fd = open(filePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Tell(fd, kFatal[index].line, frames, frameCount);
        close(fd);
    }
    Tell(STDERR_FILENO, kFatal[index].line, frames, frameCount);
    // What was there before ends the process: the default action, or a sanitizer's report.
    sigaction(signal, &previous[index], nullptr);
    raise(signal);
}

void CopyTruncated(char* to, size_t size, const std::string& from) {
    size_t length = std::min(from.size(), size - 1);
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

}  // namespace

void CrashLog::Install(const std::filesystem::path& file, const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    CopyTruncated(filePath, sizeof filePath, file.string());
    CopyTruncated(firstLine, sizeof firstLine - 1, line);
    std::strcat(firstLine, "\n");
    // The first backtrace() loads the unwinder, which is not safe inside a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kFatal.size(); ++i)
        sigaction(kFatal[i].signal, &action, installed ? nullptr : &previous[i]);
    installed = true;
}

std::string CrashLog::TakeRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return record;
}

void CrashLog::Reset() {
    if (!installed) return;
    for (size_t i = 0; i < kFatal.size(); ++i) sigaction(kFatal[i].signal, &previous[i], nullptr);
    installed = false;
}

}  // namespace engine
