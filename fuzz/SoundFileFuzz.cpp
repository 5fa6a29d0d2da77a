// Any bytes as an effect's sound file: refused with a reason, or rendered below full
// scale; never a crash, a hang or memory without end.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto sound = engine::SoundSynth::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "sound.json", error);
    if (!sound) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (float s : engine::SoundSynth::Render(*sound))
        if (!(std::abs(s) <= engine::SoundSynth::kPeak + 1e-4f)) __builtin_trap();
    return 0;
}
