/*
 * Wraps a C file handle that callers write to directly, gathering any write failure into one
 * answer at the end.
 */
#include "engine/storage/LineOutput.h"

#include <cerrno>
#include <cstring>

namespace engine {

LineOutput::~LineOutput() {
    if (file) std::fclose(file);
}

bool LineOutput::Open(const std::string& newPath, std::string& error) {
    path = newPath;
    file = std::fopen(path.c_str(), "w");
    if (!file) error = path + ": cannot write: " + std::strerror(errno);
    return file != nullptr;
}

bool LineOutput::Finish(std::string& error) {
    // Never opened or already finished counts as success.
    if (!file) return true;
    // The stream's error flag stays set, so earlier failed writes show up here.
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    int writeErrno = errno;
    // fclose stands first so that it runs even after a failed flush.
    written = std::fclose(file) == 0 && written;
    file = nullptr;
    if (!written) error = path + ": write failed: " + std::strerror(writeErrno);
    return written;
}

}  // namespace engine
