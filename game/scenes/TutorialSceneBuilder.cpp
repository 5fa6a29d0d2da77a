/*
 * Puts the tutorial on top of a level that is already in the scene. One object gets the hand
 * effects, the tutorial's station spawner and the manager, and the manager is then linked to
 * those, to the panel and to the level's own spawners. The links are found by searching the roots
 * of the scene that receives new objects, so building this before the level would leave them null.
 */
#include "game/scenes/TutorialSceneBuilder.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/passengers/PathStationSpawnSetting.h"
#include "game/passengers/StationSpawner.h"
#include "game/scenes/TrackBuilder.h"
#include "game/templates/StationTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/track/Path.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStationSpawner.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialVehicleEffects.h"

namespace game {
namespace {

// A layout that cannot be read is logged and the lessons go without their panel.
TutorialUI* BuildPanel() {
    std::string error;
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("tutorial"), error);
    std::optional<engine::AnimatorLibrary> animations;
    if (layout) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    // One test covers both files: the animations are loaded only after the layout, so having them
    // means `layout` is set too, and `error` comes from whichever load failed.
    if (!animations) {
        engine::Log::Error(error);
        return nullptr;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    LocalizedUi::Attach(canvas);
    engine::RectTransform& root = *canvas.Object().GetComponent<engine::RectTransform>();
    auto& ui = canvas.Object().AddComponent<TutorialUI>();
    // Steps count from 1 in the ids and text keys but from 0 in the lists: step 1 uses
    // tutorial.step1 and tutorial_circle1, both at index 0. The two lists grow together so that
    // one index serves both.
    for (int step = 1; step <= TutorialManager::kStepCount; ++step) {
        ui.TranslationsNames.push_back("tutorial.step" + std::to_string(step));
        ui.circles.emplace_back(
            root.Find<engine::Animator>("tutorial_circle" + std::to_string(step)));
    }
    ui.Panel = root.Find<engine::Animator>("tutorial_panel");
    ui.localizedText = root.Find<LocalizedText>("tutorial_text");
    ui.skipButton = root.Find<engine::Button>("tutorial_skip");
    return &ui;
}

// Built just now, before anything woke: found among the scene's roots.
template <class T>
T* Built() {
    // Takes the first match in root order and asks only the roots themselves, so a component
    // placed on a child object would not be found by this loop.
    engine::Scene& scene = engine::SceneManager::SceneForNewObjects();
    for (size_t i = 0; i < scene.RootCount(); ++i)
        if (T* found = scene.Root(i).GetComponent<T>()) return found;
    return nullptr;
}

// Null has two causes: no track has this id, or the track has no station side and so TrackBuilder
// gave it no spawn setting.
PathStationSpawnSetting* StationPlaceOn(const std::string& trackId) {
    for (const auto& [id, path] :
         TrackBuilder::TracksOf(engine::SceneManager::SceneForNewObjects()))
        if (id == trackId) return path->Object().GetComponent<PathStationSpawnSetting>();
    return nullptr;
}

}  // namespace

void TutorialSceneBuilder::Build() {
    engine::SceneObject& tutorial = engine::SceneObject::Create("Tutorial");
    auto& effects = tutorial.AddComponent<TutorialVehicleEffects>();
    effects.tapTemplate = &TutorialTemplates::TapHand();
    effects.dragUpTemplate = &TutorialTemplates::DragUpHand();
    effects.dragDownTemplate = &TutorialTemplates::DragDownHand();
    auto& stations = tutorial.AddComponent<TutorialStationSpawner>();
    stations.stationTemplate = &StationTemplates::StationOf();
    stations.colorType = ColorType::Red;
    // These ids must match the track ids in the tutorial's level data; renaming a track there
    // breaks the link without a build error.
    stations.firstPath = StationPlaceOn("B");
    stations.secondPath = StationPlaceOn("A");

    auto& manager = tutorial.AddComponent<TutorialManager>();
    // The references are filled in after the component is added, which works because nothing built
    // here has woken yet.
    manager.UI = BuildPanel();
    manager.Effects = effects;
    manager.VehicleSpawner = Built<TrainSpawner>();
    // The manager holds both station spawners: this one belongs to the level, the one below is the
    // tutorial's own.
    manager.NormalStationSpawner = Built<StationSpawner>();
    manager.StationSpawnerOfTutorial = stations;
}

}  // namespace game
