// Any bytes as save.db: the store opens (moving a damaged file aside) and keeps what
// is written to it; never a crash.
#include <cstdint>
#include <string>

#include "engine/storage/SaveDatabase.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string warning, error;
    auto store =
        engine::SaveDatabase::Open(fuzz::FuzzScratch::Write(data, size, "save.db"), warning, error);
    if (!store) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    store->GetLocal("lastPlayedLevel");
    store->GetCloud("level1");
    if (!store->PutLocal("fuzz", {"int", "7"})) __builtin_trap();
    auto back = store->GetLocal("fuzz");
    if (!back || back->type != "int" || back->json != "7") __builtin_trap();
    return 0;
}
