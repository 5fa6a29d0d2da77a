// Any bytes as the cloud save: an upload merges into a readable file, which reads back
// holding the uploaded key; an unreadable one is left byte for byte.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/platform/MainThread.h"
#include "fuzz/FuzzScratch.h"
#include "game/services/LocalGameService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::LocalGameService;
    std::filesystem::path file = fuzz::FuzzScratch::Write(data, size, LocalGameService::kFileName);
    const std::string before = fuzz::FuzzScratch::Read(file);
    const bool readable = LocalGameService::Read(file).has_value();
    {
        LocalGameService service(file.parent_path(), std::chrono::hours(1));
        service.SignIn(false);
        service.Upload({{"fuzzLevel", {3, game::MergePolicy::Highest, 0}}});
        service.Flush();
    }
    engine::MainThread::Reset();  // the warnings and completions the service posted
    if (!readable) {
        if (fuzz::FuzzScratch::Read(file) != before) __builtin_trap();
        return 0;
    }
    auto after = LocalGameService::Read(file);
    if (!after || !after->count("fuzzLevel")) __builtin_trap();
    return 0;
}
