// Any bytes as a level file: refused with a reason, or loaded and its tracks built
// and sampled (what --level-file and --dump-tracks do); never a crash or a hang.
#include <cstdint>
#include <string>

#include "engine/app/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "fuzz/FuzzScratch.h"
#include "game/level/LevelFile.h"
#include "game/scenes/TrackBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto level = game::LevelFile::Load(fuzz::FuzzScratch::Write(data, size, "level.json"), error);
    if (!level) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    engine::Engine engine;
    engine::AwakeBatch batch;
    game::TrackBuilder::Build(*level);
    return 0;
}
