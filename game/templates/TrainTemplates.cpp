#include "game/templates/TrainTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/TrainHapticHandler.h"
#include "game/audio/TrainMovingSound.h"
#include "game/audio/VehicleSounds.h"
#include "game/core/GameLayers.h"
#include "game/core/SortingLayers.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/routes/VehicleExitEffectHandler.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainCollision.h"
#include "game/vehicles/TrainLayerChanger.h"
#include "game/vehicles/TrainPartLayerChanger.h"
#include "game/vehicles/TrainPartsInputHandler.h"
#include "game/vehicles/TrainPathQueue.h"
#include "game/vehicles/TrainReachedStartPoint.h"
#include "game/vehicles/TrainStationSpawnStopper.h"
#include "game/vehicles/VehicleAnimation.h"
#include "game/vehicles/VehicleAnimationHandler.h"
#include "game/vehicles/VehicleAutoStop.h"
#include "game/vehicles/VehicleDetection.h"
#include "game/vehicles/VehicleInputHandler.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/VehicleReachedEndPoint.h"
#include "game/vehicles/VehicleTapHandler.h"

namespace game {
namespace {

// A driving part: movement, dynamic body, trigger box, its picture and its colour's
// symbol on the roof. The box is a little smaller than the picture's rounded body.
void AddVehiclePart(engine::SceneObject& part, float length, const char* art, ColorType color) {
    part.SetLayer(GameLayers::Vehicle);
    part.SetTag("Vehicle");
    part.AddComponent<VehicleMovement>();
    part.AddComponent<TrainPartsInputHandler>();
    part.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Dynamic;
    auto& box = part.AddComponent<engine::BoxCollider2D>();
    box.size = {length * 0.92f, TrainTemplates::kWidth * 0.85f};
    box.isTrigger = true;
    auto& body = part.AddComponent<engine::SpriteRenderer>();
    body.art = art;
    body.size = {length, TrainTemplates::kWidth};
    body.tint = ColorOf(color);
    body.sortingLayer = SortingLayers::Vehicles;
    engine::SceneObject& symbol = engine::SceneObject::Create("Symbol", &part);
    symbol.transform.SetLocalPosition({-length * 0.12f, 0, 0});
    auto& mark = symbol.AddComponent<engine::SpriteRenderer>();
    mark.art = std::string(SymbolArtOf(color));
    mark.size = {TrainTemplates::kWidth * 0.55f, TrainTemplates::kWidth * 0.55f};
    mark.sortingLayer = SortingLayers::Vehicles;
    mark.sortingOrder = 1;
    part.AddComponent<TrainPartLayerChanger>().renderers = {&body, &mark};
    part.AddComponent<TrainCollision>().collider = &box;
    part.AddComponent<engine::Animator>();
    part.AddComponent<VehicleAnimation>();
}

// One template per colour, made the first time it is asked for.
template <class T, class Build>
const engine::Template<T>& PerColor(ColorType color, const char* kind, Build build) {
    static std::array<std::unique_ptr<engine::Template<T>>, 7> templates;
    auto& slot = templates[static_cast<size_t>(color)];
    if (!slot)
        slot = std::make_unique<engine::Template<T>>(
            std::string(ColorName(color)) + kind,
            [color, build](engine::SceneObject& root) { build(root, color); });
    return *slot;
}

}  // namespace

const engine::Template<TrainCarriage>& TrainTemplates::CarriageOf(ColorType color) {
    return PerColor<TrainCarriage>(color, "Carriage",
                                   [](engine::SceneObject& root, ColorType color) {
                                       root.AddComponent<GameColorType>().colorType = color;
                                       AddVehiclePart(root, kCarriageLength, "carriage", color);
                                       root.AddComponent<VehiclePassengerCarrier>();
                                       root.AddComponent<TrainCarriage>();
                                   });
}

namespace {

void AddSounds(engine::SceneObject& root) {
    auto& sounds = root.AddComponent<VehicleSounds>();
    sounds.Go = engine::Audio::Clip("train_start");
    sounds.Stop = engine::Audio::Clip("train_stop");
    sounds.Crash = {engine::Audio::Clip("train_crash_1"), engine::Audio::Clip("train_crash_2")};
    sounds.Caution = {engine::Audio::Clip("train_warning_1"),
                      engine::Audio::Clip("train_warning_2")};
    auto& running = root.AddComponent<TrainMovingSound>();
    running.MoveSfx = engine::Audio::Clip("train_running");
    running.Volume = 0.6f;
    root.AddComponent<TrainHapticHandler>();
}

}  // namespace

const engine::Template<Train>& TrainTemplates::TrainOf(ColorType color) {
    return PerColor<Train>(color, "Train", [](engine::SceneObject& root, ColorType color) {
        root.SetTag("Vehicle");
        root.SetLayer(GameLayers::Vehicle);
        root.AddComponent<GameColorType>().colorType = color;
        AddVehiclePart(engine::SceneObject::Create("Engine", &root), kEngineLength, "engine",
                       color);
        auto& train = root.AddComponent<Train>();
        train.carriageSettings = {&CarriageOf(color), kCarriageSpacing, 0};
        root.AddComponent<TrainPathQueue>();
        root.AddComponent<VehicleInputHandler>();
        root.AddComponent<VehicleTapHandler>();
        root.AddComponent<TrainReachedStartPoint>();
        root.AddComponent<VehicleReachedEndPoint>();
        root.AddComponent<VehiclePathConnectorHandler>();
        root.AddComponent<VehicleExitEffectHandler>();
        root.AddComponent<TrainLayerChanger>();
        root.AddComponent<VehicleDetection>();
        root.AddComponent<VehicleAutoStop>();
        root.AddComponent<TrainStationSpawnStopper>();
        root.AddComponent<VehicleAnimationHandler>();
        AddSounds(root);
    });
}

}  // namespace game
