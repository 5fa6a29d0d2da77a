// Without libFuzzer (a gcc build), a target runs each file or folder of inputs it is
// given once: the seeds and every stored crasher stay tested by `make test`.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        fs::path given = argv[i];
        if (!fs::is_directory(given)) {
            inputs.push_back(given);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(
                 given, fs::directory_options::follow_directory_symlink))
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep")
                inputs.push_back(entry.path());
    }
    for (const fs::path& input : inputs) {
        std::string bytes = fuzz::FuzzScratch::Read(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::error_code ignored;
    fs::remove_all(fuzz::FuzzScratch::Folder(), ignored);
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
