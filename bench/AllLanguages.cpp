/*
 * Runs level 1 under the test screen in one engine and steps that same scene through the languages
 * one after another, so what they load adds up in a single process. Set-up has a fixed order:
 * engine, view size and target first, then the scene table, layout, animations and text table,
 * then the canvas and the level. The peak is read after the last language, and any failure on the
 * way returns 2.
 */
#include "bench/AllLanguages.h"

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorFile.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TextFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/launch/SavesOpen.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedUi.h"
#include "game/scenes/SceneTable.h"

namespace bench {

int AllLanguages(const std::string& reportPath) {
    engine::Engine engine;
    engine::RenderSystem::SetHeadlessViewSize({1280, 720});
    engine::OffscreenTarget target(1280, 720);
    game::SceneTable::RegisterAll();
    game::SavesOpen saves("");
    std::string error;
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("test_screen"), error);
    std::optional<engine::AnimatorLibrary> animations =
        engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    // The three loads share `error`. The text table is tried last, and only when the target,
    // layout and animations are there.
    if (!target.Ready() || !layout || !animations || !game::LocalizationManager::LoadTable(error)) {
        std::fprintf(stderr, "tramvale_bench: --all-languages: %s\n", error.c_str());
        return 2;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    game::LocalizedUi::Attach(canvas);
    // Marked before LoadScene, so the canvas outlives the change of scene and stays over the
    // level.
    engine::SceneManager::DontDestroyOnLoad(canvas.Object());
    engine::SceneManager::LoadScene(game::SceneLoader::kLevel1Index);
    for (std::string_view language : game::LocalizationManager::LanguagesName()) {
        if (!game::LocalizationManager::UseForRun(language, error)) return 2;
        // Frame gets no draw callback here, so each of the 30 steps draws explicitly; without that
        // no glyphs would be drawn.
        for (int frame = 0; frame < 30; ++frame) {
            engine.Frame(engine::HeadlessHost::kFrameSeconds);
            engine::RenderSystem::DrawFrame();
        }
    }
    // The peak as this process saw it, in the form of a game report.
    std::optional<double> peak = engine::ProcessMemory::PeakResidentMb();
    // With no peak to report, the && stops before the file is written.
    return peak && engine::TextFile::WriteOutput(reportPath,
                                                 nlohmann::json{{"peakRssMb", *peak}}.dump(), error)
               ? 0
               : 2;
}

}  // namespace bench
