// Any bytes as a level file: refused with a reason, or loaded, built as a level scene
// (tracks, stations, trains, physics) and played for a second; never a crash, a hang
// or memory without end (tools/fuzz.sh bounds both).
#include <cstdint>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzScratch.h"
#include "game/core/GameLayers.h"
#include "game/level/LevelFile.h"
#include "game/scenes/LevelSceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto level = game::LevelFile::Load(fuzz::FuzzScratch::Write(data, size, "level.json"), error);
    if (!level) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (!engine::DataFolder::Set(fuzz::FuzzScratch::Folder() / "data", error)) __builtin_trap();
    {
        engine::Engine engine;
        game::GameLayers::ConfigurePhysics();
        engine::SceneManager::Register(
            1, "Fuzzed", [&level](engine::Scene&) { game::LevelSceneBuilder::Build(*level); });
        engine::SceneManager::LoadScene(1);
        for (int frame = 0; frame < 60; ++frame) engine.Frame(engine::HeadlessHost::kFrameSeconds);
    }
    engine::DataFolder::Reset();
    return 0;
}
