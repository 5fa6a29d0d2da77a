#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this process's own for the files the targets read, emptied between inputs.
class FuzzScratch {
public:
    static const std::filesystem::path& Folder();
    // Empties the folder and writes the input to `name` in it.
    static std::filesystem::path Write(const uint8_t* data, size_t size, const std::string& name);
    // The whole of a file, for checks that a file was left as it was.
    static std::string Read(const std::filesystem::path& file);
};

}  // namespace fuzz
