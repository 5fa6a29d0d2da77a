// Any bytes as an interface layout and as animation states: refused with a reason, or
// loaded (and a loaded layout builds); never a crash.
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorFile.h"
#include "engine/app/Engine.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/UiSystem.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::FuzzScratch::Write(data, size, "layout.json");
    std::string error;
    auto layout = engine::UiLayoutFile::Load(file, error);
    if (!layout && error.empty()) __builtin_trap();
    error.clear();
    auto animations = engine::AnimatorFile::Load(file, error);
    if (!animations && error.empty()) __builtin_trap();
    if (layout) {
        engine::Engine engine;
        engine::UiBuilder::Build(*layout, animations ? *animations : engine::AnimatorLibrary{});
        engine.Frame(1.0 / 60);
        engine::UiSystem::Dump();
    }
    return 0;
}
