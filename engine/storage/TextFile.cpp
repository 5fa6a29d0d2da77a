#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

bool TextFile::WriteAtomically(const std::filesystem::path& path, std::string_view text,
                               std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // Written and synced before the rename, so the new name never points at lost bytes.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temporary.string() + ": cannot write: " + std::strerror(errno);
        return false;
    }
    bool written = true;
    for (size_t done = 0; written && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    written = written && ::fsync(fd) == 0;
    int writeErrno = errno;
    ::close(fd);
    if (!written) {
        error = temporary.string() + ": write failed: " + std::strerror(writeErrno);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": cannot replace: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
