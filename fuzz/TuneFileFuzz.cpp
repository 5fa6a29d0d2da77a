// Any bytes as a tune: refused with a reason, or made into a MIDI file of its length;
// never a crash, a hang or memory without end.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/MusicScore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto score = engine::MusicScore::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "music.tune", error);
    if (!score) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (score->Length <= 0 || score->Midi.rfind("MThd", 0) != 0) __builtin_trap();
    return 0;
}
