/*
 * Turns the data of one level into scene objects. The tracks and trees come first, then the camera
 * with its effects and the weather, then one Level object that carries the managers, and last the
 * displays and the endless-mode object. The order matters, because the station and train spawners
 * are filled from what the track builder has put into the scene, and the endless-mode fixer is
 * handed pointers to the timer, progress and train spawner made before it. BuildFromFile is the
 * same path with a file read in front of it.
 */
#include "game/scenes/LevelSceneBuilder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BasicSpawner.h"
#include "game/core/Palette.h"
#include "game/core/SortingLayers.h"
#include "game/effects/CameraAspectRatioFixer.h"
#include "game/effects/CameraEffects.h"
#include "game/level/EndlessModeLevelFixer.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeLevelTimer.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/PathStationSpawnSetting.h"
#include "game/passengers/StationSpawner.h"
#include "game/routes/InputManager.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/ScoreScreenBuilder.h"
#include "game/scenes/SoundSceneBuilder.h"
#include "game/scenes/TrackBuilder.h"
#include "game/services/LevelAnalytics.h"
#include "game/templates/EffectTemplates.h"
#include "game/templates/RouteTemplates.h"
#include "game/templates/StationTemplates.h"
#include "game/templates/TrainTemplates.h"
#include "game/track/Path.h"

namespace game {
namespace {

// Translates the level file's spawn end into the train spawner's own enum, so the file format and
// the spawner can change apart from each other. A new SpawnEnd value needs a case here.
TrainSpawner::SpawnFrom SpawnFromOf(SpawnEnd end) {
    switch (end) {
        case SpawnEnd::Start:
            return TrainSpawner::SpawnFrom::Start;
        case SpawnEnd::End:
            return TrainSpawner::SpawnFrom::End;
        case SpawnEnd::Both:
            return TrainSpawner::SpawnFrom::Both;
    }
    // Reached only by a value outside the three named ones; such a train starts at the track's
    // start.
    return TrainSpawner::SpawnFrom::Start;
}

// Trees stand on the ground beside the tracks, as the tree tool planted them.
void BuildScenery(const LevelData& level) {
    // A level without trees gets no empty Trees parent in its scene.
    if (level.scenery.trees.empty()) return;
    engine::SceneObject& trees = engine::SceneObject::Create("Trees");
    for (const TreeData& tree : level.scenery.trees) {
        engine::SceneObject& object = engine::SceneObject::Create(tree.art, &trees);
        object.transform.SetPosition(engine::Vec3(tree.at));
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.art = tree.art;
        // One number serves as both width and height, so tree art is drawn in a square.
        sprite.size = {tree.size, tree.size};
        sprite.sortingLayer = SortingLayers::Ground;
        sprite.sortingOrder = 10;
        sprite.Still = true;
    }
}

}  // namespace

void LevelSceneBuilder::Build(const LevelData& level, bool keepsRecords) {
    TrackBuilder::Build(level);
    BuildScenery(level);

    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.transform.SetPosition(level.camera.center);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = level.camera.size;
    camera.aspect = level.camera.aspect;
    camera.background = Palette::Ground();
    // The camera and the fixer get the same aspect from the level, so the fixer works towards the
    // shape the level was laid out for.
    cameraObject.AddComponent<CameraAspectRatioFixer>().targetAspect = level.camera.aspect;
    // Half the view's width and half its height: size 5 with aspect 1.6 gives 8 by 5.
    cameraObject.AddComponent<CameraEffects>().crashEffect.Limit = {
        level.camera.size * level.camera.aspect, level.camera.size};
    // The weather's circle reaches past the corners of the view.
    float radius = level.camera.size * std::max(1.0f, level.camera.aspect) * 1.3f;
    // Size 5 with aspect 1.6 gives a radius of 10.4, while a corner lies about 9.4 from the
    // centre. For a view taller than wide the maximum keeps the factor at 1, so the radius follows
    // the height.
    EffectTemplates::BuildEnvironment(level.camera.center, radius, level.scenery.wind);

    engine::SceneObject& manager = engine::SceneObject::Create("Level");
    manager.AddComponent<LevelManager>();
    auto& basics = manager.AddComponent<BasicSpawner>();
    basics.pathConnectorTemplate = &RouteTemplates::Connector();
    basics.debrisTemplate = &StationTemplates::Debris();
    manager.AddComponent<InputManager>();
    auto& timer = manager.AddComponent<TimedModeLevelTimer>();
    timer.AllottedSeconds = level.seconds;
    auto& progress = manager.AddComponent<TimedModeProgressManager>();
    progress.passengerNeededToPass = level.goal;
    if (keepsRecords) {
        manager.AddComponent<TimedModeLevelSave>();
        manager.AddComponent<EndlessModeLevelSave>();
    }
    manager.AddComponent<LevelAnalytics>();

    auto& stations = manager.AddComponent<StationSpawner>();
    stations.stationTemplate = &StationTemplates::StationOf();
    stations.passengersOnStation = RangeInt(level.passengers.first, level.passengers.second);
    for (const StationTypeData& type : level.stationTypes)
        stations.stationTypes.push_back(
            {std::string(ColorName(type.color)), true, type.color, type.count});
    // Only root objects are searched, so a spawn setting placed on a child object would not reach
    // the station spawner. The tracks must already be built when this runs.
    engine::Scene& scene = engine::SceneManager::SceneForNewObjects();
    for (size_t i = 0; i < scene.RootCount(); ++i)
        if (auto* setting = scene.Root(i).GetComponent<PathStationSpawnSetting>())
            stations.spawnPaths.push_back(setting);

    auto& spawner = manager.AddComponent<TrainSpawner>();
    spawner.SpawnTimeDelay = Range(level.spawnDelay.first, level.spawnDelay.second);
    auto built = TrackBuilder::TracksOf(engine::SceneManager::SceneForNewObjects());
    // Trains name their track as text, so the built paths are put into a map by name. Looking up a
    // name that no track has gives a null path and adds that name to the map.
    std::map<std::string, Path*> tracks(built.begin(), built.end());
    for (const TrainData& train : level.trains) {
        TrainSpawner::TrainPathGroup group;
        group.Active = train.active;
        group.vehicle = &TrainTemplates::TrainOf(train.color);
        group.path = tracks[train.track];
        group.spawnFrom = SpawnFromOf(train.from);
        group.CarriageCount = train.carriages;
        // Each train carries two carriage counts, one for the timed mode and one for the endless
        // mode, and both are passed on whichever mode is running.
        group.EndlessModeCarriageCount = train.endlessCarriages;
        spawner.spawnList.push_back(group);
    }
    SoundSceneBuilder::AddLevelSounds(manager, level);
    // The fixer is filled by the displays; the manager comes last, so that at its
    // creation it finds the whole level. Both sit on one object that the timed mode
    // switches off.
    engine::SceneObject& endless = engine::SceneObject::Create("Endless Mode");
    auto& fixer = endless.AddComponent<EndlessModeLevelFixer>();
    fixer.progressManager = &progress;
    fixer.timerManager = &timer;
    fixer.spawner = &spawner;
    HudBuilder::Build(fixer);
    // The game mode is read at this moment, so a scene that forces a mode has to change it before
    // calling Build.
    ScoreScreenBuilder::Build(GameModeManager::CurrentGameMode() == GameMode::Endless);
    endless.AddComponent<EndlessModeLevelManager>().levelFixer = &fixer;
}

void LevelSceneBuilder::BuildFromFile(const std::filesystem::path& file, bool keepsRecords) {
    std::string error;
    std::optional<LevelData> level = LevelFile::Load(file, error);
    // Load fills the error text when it returns no level; nothing has been created at that point,
    // so returning leaves no half-built level behind.
    if (!level) {
        engine::Log::Error(error);
        return;
    }
    Build(*level, keepsRecords);
}

}  // namespace game
