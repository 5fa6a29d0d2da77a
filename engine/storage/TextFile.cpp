/*
 * Moves whole texts between memory and files through POSIX calls, keeping no state between calls.
 * Reading examines the open descriptor before it takes any bytes, and the two file writers share
 * one loop that pushes a text out completely. The output writer first looks at what stands at the
 * path and hands regular or absent targets to the atomic writer.
 */
#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// write may take fewer bytes than asked, so the loop goes on from `done`: if 4 of 10 bytes went
// out, the next call gets the other 6. An empty text succeeds without a call. The errno of a
// failed write is left for the caller's message.
bool WriteAll(int fd, std::string_view text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool TextFile::Read(const std::filesystem::path& path, size_t limit, std::string& text,
                    std::string& error) {
    // Non-blocking, so that opening a FIFO with no writer does not wait for one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = path.string() + ": cannot read the file";
        return false;
    }
    struct stat info {};
    // Asked of the descriptor, not the path, so the file that is examined is the one that is read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) error = path.string() + ": not a regular file";
    // A file of exactly `limit` bytes passes.
    if (ok && static_cast<uint64_t>(info.st_size) > limit) {
        ok = false;
        error = path.string() + ": larger than " + std::to_string(limit) + " bytes";
    }
    text.clear();
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            error = path.string() + ": cannot read the file: " + std::strerror(errno);
        } else if (text.size() + static_cast<size_t>(n) > limit) {
            ok = false;  // it grew while we read
            error = path.string() + ": larger than " + std::to_string(limit) + " bytes";
        } else {
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Text gathered before a failure is dropped, so the caller never sees part of a file.
    if (!ok) text.clear();
    return ok;
}

bool TextFile::WriteAtomically(const std::filesystem::path& path, std::string_view text,
                               std::string& error) {
    std::string temporary = path.string() + ".tmp-XXXXXX";
    // mkostemp creates with O_EXCL: a name that already stands, link or not, is never used.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = path.string() + ": cannot write: " + std::strerror(errno);
        return false;
    }
    // Written and synced before the rename, so the new name never points at lost bytes.
    bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved here because close and unlink may overwrite errno before the message is built.
    int writeErrno = errno;
    // close stands first in the expression, so the descriptor is given back even when the writing
    // failed.
    written = ::close(fd) == 0 && written;
    if (!written) {
        error = path.string() + ": write failed: " + std::strerror(writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path.string() + ": cannot replace: " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool TextFile::WriteOutput(const std::filesystem::path& path, std::string_view text,
                           std::string& error) {
    struct stat info {};
    // stat follows links, so a link to a device counts as the device.
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return WriteAtomically(path, text, error);
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = path.string() + ": cannot write: " + std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, text);
    int writeErrno = errno;
    written = ::close(fd) == 0 && written;
    if (!written) error = path.string() + ": write failed: " + std::strerror(writeErrno);
    return written;
}

bool TextFile::WriteStandardOutput(std::string_view text, std::string& error) {
    bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Buffered bytes may fail only when they are flushed, so a full count from fwrite is not
    // enough for success.
    written = std::fflush(stdout) == 0 && written;
    if (!written) {
        error = std::string("standard output: write failed: ") + std::strerror(errno);
        // The stream's error flag stays set until it is cleared.
        std::clearerr(stdout);
    }
    return written;
}

}  // namespace engine
