/*
 * Builds the visual effects in code: icons, the pulse, exit marks, the arrow, clouds and the
 * environment. Each template function keeps one static template and returns the same one on every
 * call; the function stored in it adds the sprites and behaviours to the root it is given. The
 * animated effects share AnimatedSprite, and the pulse uses LineChild twice. BuildEnvironment
 * works differently: it creates scene objects directly and gives its cloud system the cloud
 * template.
 */
#include "game/templates/EffectTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/PooledObject.h"
#include "game/core/SortingLayers.h"
#include "game/effects/Cloud.h"
#include "game/effects/EffectLooks.h"
#include "game/effects/EnvironmentEffects.h"
#include "game/effects/ExitCorrect.h"
#include "game/effects/ExitHover.h"
#include "game/effects/ForwardPulse.h"
#include "game/effects/IncomingArrow.h"
#include "game/effects/PulseEffect.h"
#include "game/track/PerformantLineRenderer.h"

namespace game {
namespace {

constexpr float kIconSize = 0.42f;
constexpr float kEndMarkSize = 0.5f;
constexpr float kPulseWidth = 0.14f;

// A sprite played by one of the effects' animations.
engine::SpriteRenderer& AnimatedSprite(engine::SceneObject& root, const char* art,
                                       const char* animation, float size, int layer) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.art = art;
    sprite.size = {size, size};
    sprite.sortingLayer = layer;
    // Alpha 0 keeps the new sprite invisible until something else sets its tint.
    sprite.tint.a = 0;
    auto& animator = root.AddComponent<engine::Animator>();
    EffectLooks::Animate(animation, animator, sprite);
    // Returned so that a caller can set what is no parameter here, such as the sorting order.
    return sprite;
}

engine::SceneObject& LineChild(engine::SceneObject& root, const char* name, float width,
                               engine::LineMaterial material) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &root);
    auto& line = child.AddComponent<engine::LineRenderer>();
    line.width = width;
    line.material = material;
    line.sortingLayer = SortingLayers::Effects;
    // The line starts switched off and has to be enabled before it can draw.
    line.SetEnabled(false);
    // Both pulse lines take their capacity from ForwardPulse, so the limit is changed there, not
    // here.
    child.AddComponent<PerformantLineRenderer>().Initialise(ForwardPulse::kCapacity);
    return child;
}

}  // namespace

const engine::Template<engine::SceneObject>& EffectTemplates::TapIcon() {
    // Built on the first call and kept until the program ends, so callers may hold its address, as
    // BuildEnvironment does with the cloud's.
    static const engine::Template<engine::SceneObject> icon(
        "TapIcon", [](engine::SceneObject& root) {
            AnimatedSprite(root, "icon_stop", "tap_icon", kIconSize, SortingLayers::Overlay);
        });
    return icon;
}

const engine::Template<engine::SceneObject>& EffectTemplates::DragIcon() {
    static const engine::Template<engine::SceneObject> icon(
        "DragIcon", [](engine::SceneObject& root) {
            // On the Effects layer, not on Overlay like the tap and caution icons, so it sorts
            // among the pulse lines, marks and clouds.
            AnimatedSprite(root, "icon_hold", "drag_icon", kIconSize, SortingLayers::Effects);
        });
    return icon;
}

const engine::Template<engine::SceneObject>& EffectTemplates::CautionIcon() {
    static const engine::Template<engine::SceneObject> icon(
        "CautionIcon", [](engine::SceneObject& root) {
            // It shares the Overlay layer with the tap and fill icons, so an explicit order
            // settles which is in front.
            AnimatedSprite(root, "icon_caution", "caution_icon", kIconSize, SortingLayers::Overlay)
                .sortingOrder = 1;
        });
    return icon;
}

const engine::Template<engine::SceneObject>& EffectTemplates::FillComplete() {
    static const engine::Template<engine::SceneObject> icon(
        "FillComplete", [](engine::SceneObject& root) {
            AnimatedSprite(root, "fill_complete", "fill_complete", 0.3f, SortingLayers::Overlay);
        });
    return icon;
}

const engine::Template<PulseEffect>& EffectTemplates::Pulse() {
    static const engine::Template<PulseEffect> pulse("Pulse", [](engine::SceneObject& root) {
        root.AddComponent<PooledObject>();
        // At 0.14 * 1.4 = 0.196 this line is wider than the main one, so about 0.028 of it shows
        // on either side where the two overlap.
        engine::SceneObject& fading =
            LineChild(root, "Fading", kPulseWidth * 1.4f, engine::LineMaterial::Solid);
        engine::SceneObject& line =
            LineChild(root, "Line", kPulseWidth, engine::LineMaterial::Glow);
        auto& head = root.AddComponent<engine::SpriteRenderer>();
        head.art = "pulse_head";
        head.size = {0.36f, 0.36f};
        head.sortingLayer = SortingLayers::Effects;
        // The highest order set on this layer here: the head ranks over the clouds at 50 and the
        // particles at 40.
        head.sortingOrder = 100;
        // Added after the lines and the head, because its three pointers are filled from them.
        auto& effect = root.AddComponent<PulseEffect>();
        effect.pulseLine = line.GetComponent<PerformantLineRenderer>();
        effect.fadingLine = fading.GetComponent<PerformantLineRenderer>();
        effect.pulseHead = &head;
    });
    return pulse;
}

const engine::Template<engine::SceneObject>& EffectTemplates::ExitIdle() {
    static const engine::Template<engine::SceneObject> mark(
        "ExitIdle", [](engine::SceneObject& root) {
            // Set up by hand because the mark has no animation: AnimatedSprite would leave it at
            // alpha 0 with nothing here to raise it.
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            // The same picture as the hover mark, told apart by its smaller size and its faded
            // tint.
            sprite.art = "exit_hover";
            sprite.size = {kEndMarkSize * 0.5f, kEndMarkSize * 0.5f};
            sprite.tint = {1, 1, 1, 0.45f};
            sprite.sortingLayer = SortingLayers::Tracks;
            sprite.sortingOrder = 20;
        });
    return mark;
}

const engine::Template<ExitHover>& EffectTemplates::ExitHoverMark() {
    static const engine::Template<ExitHover> mark("ExitHover", [](engine::SceneObject& root) {
        AnimatedSprite(root, "exit_hover", "exit_hover", kEndMarkSize * 1.4f,
                       SortingLayers::Effects);
        root.AddComponent<ExitHover>();
    });
    return mark;
}

const engine::Template<ExitCorrect>& EffectTemplates::ExitCorrectMark() {
    static const engine::Template<ExitCorrect> mark("ExitCorrect", [](engine::SceneObject& root) {
        // Order 2 ranks over the arrow's 1 on the same layer, so this mark is in front where they
        // overlap.
        AnimatedSprite(root, "exit_correct", "exit_correct", kEndMarkSize, SortingLayers::Effects)
            .sortingOrder = 2;
        root.AddComponent<ExitCorrect>();
    });
    return mark;
}

const engine::Template<IncomingArrow>& EffectTemplates::Arrow() {
    static const engine::Template<IncomingArrow> arrow(
        "IncomingArrow", [](engine::SceneObject& root) {
            AnimatedSprite(root, "incoming_arrow", "incoming_arrow", kEndMarkSize,
                           SortingLayers::Effects)
                .sortingOrder = 1;
            root.AddComponent<IncomingArrow>();
        });
    return arrow;
}

const engine::Template<Cloud>& EffectTemplates::CloudOf() {
    static const engine::Template<Cloud> cloud("Cloud", [](engine::SceneObject& root) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.art = "cloud1";
        sprite.size = {3.6f, 2.0f};
        sprite.tint = {1, 1, 1, 0.32f};
        sprite.sortingLayer = SortingLayers::Effects;
        sprite.sortingOrder = 50;
        // The component is handed the sprite just added to its own object, so both belong to the
        // same cloud.
        root.AddComponent<Cloud>().sprite = &sprite;
    });
    return cloud;
}

// Unlike the template functions, this creates its objects at once, and a second call creates a
// second set.
void EffectTemplates::BuildEnvironment(engine::Vec2 center, float radius, float windDegrees) {
    engine::SceneObject& root = engine::SceneObject::Create("Environment");
    root.transform.SetPosition(engine::Vec3(center));
    // The look's name serves twice, as the child's name and as the key passed to EffectLooks, so a
    // name changed here must match one known there.
    auto particles = [&root](const char* look) -> engine::ParticleSystem& {
        engine::SceneObject& child = engine::SceneObject::Create(look, &root);
        auto& system = child.AddComponent<engine::ParticleSystem>();
        EffectLooks::Apply(look, system);
        // Layer and order are set after Apply, so they hold even if the look brings its own.
        system.sortingLayer = SortingLayers::Effects;
        system.sortingOrder = 40;
        return system;
    };
    auto& env = root.AddComponent<EnvironmentEffects>();
    env.spawnRadius = radius;
    env.spawnAngle = windDegrees;
    env.spawnSize = 25;
    env.prewarm = true;
    CloudSystem& clouds = env.cloudSystem;
    clouds.sprites = {"cloud1"};
    // Only the address is stored, which stays good because CloudOf's template is static.
    clouds.cloudTemplate = &CloudOf();
    clouds.speed = {0.35f, 0.6f};
    clouds.spawnRange = {9, 14};
    // One picture at one size, turned four ways by the flips: clouds coming and going
    // rasterise nothing new.
    clouds.randomiseSize = false;
    clouds.randomiseHorizontalFlip = true;
    clouds.randomiseVerticalFlip = true;
    // Each call adds a child with its own particle system, so leaves and wind can be tuned apart
    // while sharing the root's position.
    env.leafSystem.particleSystem = &particles("leaves");
    env.windSystem.particleSystem = &particles("wind");
}

}  // namespace game
