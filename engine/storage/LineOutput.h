#pragma once

#include <cstdio>
#include <string>

namespace engine {

// A file written a line at a time for the length of a run (a trace, a recording). A
// write that failed on the way (a full disk) is told by Finish, not lost.
class LineOutput {
public:
    LineOutput() = default;
    ~LineOutput();
    LineOutput(const LineOutput&) = delete;
    LineOutput& operator=(const LineOutput&) = delete;

    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return file != nullptr; }
    // Where the lines go; none until opened and after Finish.
    std::FILE* Handle() const { return file; }
    // Flushes and closes; false, with "path: write failed: reason", when any write failed.
    bool Finish(std::string& error);

private:
    std::string path;
    std::FILE* file = nullptr;
};

}  // namespace engine
