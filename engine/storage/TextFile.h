#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes of outside data. Failures come back in `error` as
// "path: reason"; nothing throws.
class TextFile {
public:
    // Reads a regular file of at most `limit` bytes. A folder, a FIFO, a device or a
    // larger file is refused, never waited on or read without end.
    static bool Read(const std::filesystem::path& path, size_t limit, std::string& text,
                     std::string& error);
    // Writes a fresh temporary file beside `path` (made exclusively, so a planted link
    // is never followed), syncs it and renames it into place: a crash never leaves
    // half a file behind, and two writers never share a temporary file.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text,
                                std::string& error);
    // An output the player names: a pipe, a terminal or a device is written to as it
    // stands; a regular file (or none yet) is replaced atomically.
    static bool WriteOutput(const std::filesystem::path& path, std::string_view text,
                            std::string& error);
    // Standard output, flushed; false when it is closed or full.
    static bool WriteStandardOutput(std::string_view text, std::string& error);
};

}  // namespace engine
