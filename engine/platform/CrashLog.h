#pragma once

#include <filesystem>
#include <string>

namespace engine {

// On a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS) writes a line prepared
// beforehand, the signal's name and a backtrace to a file and to stderr, then lets the
// signal end the process as it would have. The file stays as a mark for the next start.
class CrashLog {
public:
    static void Install(const std::filesystem::path& file, const std::string& firstLine);
    // The record a crashed earlier run left in `file`, removing it; empty when there is none.
    static std::string TakeRecord(const std::filesystem::path& file);
    // Back to the signals' default actions.
    static void Reset();
};

}  // namespace engine
