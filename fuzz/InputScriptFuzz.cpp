// Any bytes as an --input script: refused with a reason, or loaded; never a crash.
#include <cstdint>
#include <string>

#include "engine/input/InputScript.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script =
        engine::InputScript::Load(fuzz::FuzzScratch::Write(data, size, "input.jsonl"), error);
    if (!script && error.empty()) __builtin_trap();
    return 0;
}
