#include "bench/AllLanguages.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/anim/AnimatorFile.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/launch/SavesOpen.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedUi.h"
#include "game/scenes/SceneTable.h"

namespace bench {

int AllLanguages() {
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
    if (!target.Ready() || !layout || !animations || !game::LocalizationManager::LoadTable(error)) {
        std::fprintf(stderr, "tramvale_bench: --all-languages: %s\n", error.c_str());
        return 2;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    game::LocalizedUi::Attach(canvas);
    engine::SceneManager::DontDestroyOnLoad(canvas.Object());
    engine::SceneManager::LoadScene(game::SceneLoader::kLevel1Index);
    for (std::string_view language : game::LocalizationManager::LanguagesName()) {
        if (!game::LocalizationManager::UseForRun(language, error)) return 2;
        for (int frame = 0; frame < 30; ++frame) {
            engine.Frame(engine::HeadlessHost::kFrameSeconds);
            engine::RenderSystem::DrawFrame();
        }
    }
    return 0;
}

}  // namespace bench
