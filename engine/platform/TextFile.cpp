/*
 * Copies the bytes in binary mode, so line endings arrive unchanged; an empty file gives an empty
 * string, not an error.
 */
#include "engine/platform/TextFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
