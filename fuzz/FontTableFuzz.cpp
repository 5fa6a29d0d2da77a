// Any bytes as the font table: refused with a reason, or read; never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/FontTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto table = engine::FontTable::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fonts.json", error);
    if (!table && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
