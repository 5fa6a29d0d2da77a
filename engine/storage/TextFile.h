#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file text writes. They go to a temporary file first and are renamed into
// place, so a crash never leaves half a file behind.
class TextFile {
public:
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text,
                                std::string& error);
};

}  // namespace engine
