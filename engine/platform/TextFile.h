#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A whole file read at once, for the readers of our text formats.
class TextFile {
public:
    // Its bytes, or nothing with `error` set to "<file>: cannot read the file".
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
