/*
 * Builds one train template and one carriage template per colour and keeps them for later calls. A
 * train's root carries the control, queue, sound and effect components, while its engine is a
 * child object; the carriages come from the carriage template of the same colour, whose address
 * the train keeps. Engine and carriage get their body, collider, sprites and collision parts from
 * the same helper, so a change there reaches both. The order of calls matters in the train: the
 * pulse effect is joined to the sounds component, which must already be on the root.
 */
#include "game/templates/TrainTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/audio/TrainHapticHandler.h"
#include "game/audio/TrainMovingSound.h"
#include "game/audio/VehicleSounds.h"
#include "game/core/GameLayers.h"
#include "game/core/Palette.h"
#include "game/core/SortingLayers.h"
#include "game/effects/CarriageFill.h"
#include "game/effects/CarriageFillUpdater.h"
#include "game/effects/CrashSpriteChanger.h"
#include "game/effects/EffectLooks.h"
#include "game/effects/Outline.h"
#include "game/effects/Shadow.h"
#include "game/effects/TrainCarriagesFullEffect.h"
#include "game/effects/TrainSmokeEffect.h"
#include "game/effects/VehiclePulseDrawer.h"
#include "game/effects/VehicleUIAnimation.h"
#include "game/passengers/ColorSymbol.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/routes/VehicleExitEffectHandler.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/templates/EffectTemplates.h"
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
    // For the engine this gives 0.8 * 0.92 = 0.736 by 0.48 * 0.85 = 0.408, and for a carriage
    // about 0.57 by the same 0.408.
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
    symbol.AddComponent<ColorSymbol>();
    // The body and the symbol are handed over here, but not the outline and shadow made below. A
    // new sprite that should change layer with the part has to join this list.
    part.AddComponent<TrainPartLayerChanger>().renderers = {&body, &mark};
    part.AddComponent<TrainCollision>().collider = &box;
    part.AddComponent<engine::Animator>();
    part.AddComponent<VehicleAnimation>();
    part.AddComponent<CrashSpriteChanger>().damagedSprite = std::string(art) + "_wreck";
    engine::SceneObject& rim = engine::SceneObject::Create("Outline", &part);
    auto& outline = rim.AddComponent<engine::SpriteRenderer>();
    outline.art = std::string(art) + "_outline";
    // High contrast draws the rim twice as wide.
    float wider = Palette::OutlineScale();
    // At a scale of 1 the engine's rim is 0.88 by 0.5616, about 0.04 beyond the body on every
    // side; at 2 it is 0.96 by 0.6432, about 0.08 beyond it. The two factors differ because length
    // and width do, which keeps the engine's rim nearly even all round.
    outline.size = {length * (1 + 0.1f * wider), TrainTemplates::kWidth * (1 + 0.17f * wider)};
    outline.sortingLayer = SortingLayers::Vehicles;
    outline.sortingOrder = -1;
    rim.AddComponent<Outline>();
    engine::SceneObject& shade = engine::SceneObject::Create("Shadow", &part);
    shade.AddComponent<engine::MeshRenderer>();
    auto& shadow = shade.AddComponent<Shadow>();
    shadow.defaultSortingLayer = SortingLayers::Vehicles;
    // Within the layer the orders run from -2 for the shadow and -1 for the outline, past the
    // body, to 1 for the symbol and 2 to 4 for a carriage's gauge and flash. A new sprite needs
    // its place in that row.
    shadow.defaultSortingOrder = -2;
}

// A bar along the carriage that fills with its seats, and the flash over it.
void AddGauge(engine::SceneObject& carriage) {
    constexpr float kLength = TrainTemplates::kCarriageLength * 0.7f;
    constexpr float kHeight = 0.1f;
    engine::SceneObject& gauge = engine::SceneObject::Create("Gauge", &carriage);
    // The gauge's origin is the left end of the bar: the length is 0.62 * 0.7 = 0.434, so it
    // starts at -0.217 and is centred along the carriage.
    gauge.transform.SetLocalPosition({-kLength / 2, -TrainTemplates::kWidth * 0.27f, 0});
    auto& slot = gauge.AddComponent<engine::SpriteRenderer>();
    slot.art = "gauge_slot";
    slot.size = {kLength, kHeight};
    slot.pivot = {0, 0.5f};
    slot.sortingLayer = SortingLayers::Vehicles;
    slot.sortingOrder = 2;
    engine::SceneObject& barObject = engine::SceneObject::Create("Bar", &gauge);
    auto& bar = barObject.AddComponent<engine::SpriteRenderer>();
    bar.art = "gauge_bar";
    // Starts with no width. The pivot is the middle of the left edge, as for the slot, so a
    // growing width extends the bar to the right and leaves its left end in place.
    bar.size = {0, kHeight};
    bar.pivot = {0, 0.5f};
    bar.sortingLayer = SortingLayers::Vehicles;
    bar.sortingOrder = 3;
    // A child of the carriage and not of the gauge, so it is centred on the carriage instead of
    // being shifted with the bar. Its alpha starts at 0, which keeps it unseen until something
    // raises it.
    engine::SceneObject& flashObject = engine::SceneObject::Create("Flash", &carriage);
    auto& flash = flashObject.AddComponent<engine::SpriteRenderer>();
    flash.art = "gauge_flash";
    flash.size = {TrainTemplates::kCarriageLength, TrainTemplates::kWidth};
    flash.tint.a = 0;
    flash.sortingLayer = SortingLayers::Vehicles;
    flash.sortingOrder = 4;
    auto& fill = gauge.AddComponent<CarriageFill>();
    fill.sprite = &bar;
    fill.fullLength = kLength;
    fill.flash = &flash;
    fill.fillCompleteTemplate = &EffectTemplates::FillComplete();
    gauge.AddComponent<CarriageFillUpdater>().fillEffect = &fill;
}

// Adds a child with its own particle system and returns that system. The look serves both as the
// child's name and as the key for its settings, so the white and the black smoke can sit at the
// same place under different names.
engine::ParticleSystem& Smoke(engine::SceneObject& engineObject, const char* look) {
    engine::SceneObject& chimney = engine::SceneObject::Create(look, &engineObject);
    chimney.transform.SetLocalPosition({TrainTemplates::kEngineLength * 0.1f, 0, 0});
    auto& smoke = chimney.AddComponent<engine::ParticleSystem>();
    EffectLooks::Apply(look, smoke);
    smoke.sortingLayer = SortingLayers::Effects;
    // The low order keeps smoke under other things on the effects layer, such as the drag marker
    // at 5.
    smoke.sortingOrder = -10;
    return smoke;
}

// One template per colour, made the first time it is asked for.
template <class T, class Build>
const engine::Template<T>& PerColor(ColorType color, const char* kind, Build build) {
    // A static in a function template exists once per instantiation, so trains and carriages have
    // separate arrays, and asking for a carriage while a train is being built touches a different
    // slot. The colour's numeric value is the index and must lie in 0 to 6; a further colour needs
    // a larger array.
    static std::array<std::unique_ptr<engine::Template<T>>, 7> templates;
    auto& slot = templates[static_cast<size_t>(color)];
    // The build function keeps the colour by value, so it can run after this call has returned. A
    // filled slot is not replaced and its template stays at the same address, so callers may keep
    // a pointer to it.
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
                                       AddGauge(root);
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

// The effects tell, the sounds answer: the two folders do not include each other.
void AddEffectSounds(engine::SceneObject& root) {
    auto& full = root.AddComponent<TrainCarriagesFullEffect>();
    // The lambdas below copy these pointers, since they may run after the locals are gone.
    const engine::AudioClip* carriageFull = engine::Audio::Clip("carriage_full");
    const engine::AudioClip* trainFull = engine::Audio::Clip("train_full");
    full.OnCarriageFullSound.Subscribe(full,
                                       [carriageFull] { SoundManager::PlaySound(carriageFull); });
    full.OnTrainFullSound.Subscribe(full, [trainFull] { SoundManager::PlaySound(trainFull); });
    auto& pulses = root.AddComponent<VehiclePulseDrawer>();
    pulses.PulseTemplate = &EffectTemplates::Pulse();
    // Relies on AddSounds having put this component on the root already; the pointer is used at
    // once.
    auto* sounds = root.GetComponent<VehicleSounds>();
    sounds->PulseSound = engine::Audio::Clip("train_pulse");
    pulses.OnPulseSpawn.Subscribe(*sounds, [sounds] { sounds->Pulse(); });
}

}  // namespace

const engine::Template<Train>& TrainTemplates::TrainOf(ColorType color) {
    return PerColor<Train>(color, "Train", [](engine::SceneObject& root, ColorType color) {
        root.SetTag("Vehicle");
        root.SetLayer(GameLayers::Vehicle);
        root.AddComponent<GameColorType>().colorType = color;
        engine::SceneObject& engineObject = engine::SceneObject::Create("Engine", &root);
        AddVehiclePart(engineObject, kEngineLength, "engine", color);
        auto& smoke = engineObject.AddComponent<TrainSmokeEffect>();
        smoke.WhiteSmoke = &Smoke(engineObject, "white_smoke");
        smoke.BlackSmoke = &Smoke(engineObject, "black_smoke");
        auto& train = root.AddComponent<Train>();
        // The spacing of 0.72 is 0.1 more than a carriage's length of 0.62.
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
        auto& icons = root.AddComponent<VehicleUIAnimation>();
        icons.TapAnimatorTemplate = &EffectTemplates::TapIcon();
        icons.DragAnimatorTemplate = &EffectTemplates::DragIcon();
        icons.CautionAnimatorTemplate = &EffectTemplates::CautionIcon();
        AddEffectSounds(root);
    });
}

}  // namespace game
