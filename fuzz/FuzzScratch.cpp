/*
 * Puts each input on disk for loaders that take a path, and reads files back as raw bytes. A path
 * from Write holds only until the next Write, which deletes everything a target left beside it.
 */
#include "fuzz/FuzzScratch.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace fuzz {

const std::filesystem::path& FuzzScratch::Folder() {
    // Built once; the process id keeps parallel runs out of each other's files.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tramvale-fuzz-" + std::to_string(::getpid()));
    return folder;
}

std::filesystem::path FuzzScratch::Write(const uint8_t* data, size_t size,
                                         const std::string& name) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::filesystem::path file = Folder() / name;
    // The temporary stream closes with this statement, so the bytes are written out before a
    // loader opens the path.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

std::string FuzzScratch::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace fuzz

// libFuzzer calls this once: refusals and moved-aside files are expected by the
// thousand, so only exceptions are echoed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoLevel(engine::LogType::Exception);
    return 0;
}
