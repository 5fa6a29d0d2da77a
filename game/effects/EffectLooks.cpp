/*
 * Reads named particle looks and icon animations from two JSON files and puts them on live
 * components. The first call to Apply or Animate loads both files into one shared library, which
 * stays until Reset. Apply copies a look's values onto a particle system, while Animate binds an
 * animator's tracks to a sprite and its object. An unknown name changes nothing in either case.
 */
#include "game/effects/EffectLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/JsonReader.h"
#include "game/effects/ReducedMotion.h"

namespace game {

using engine::JsonReader;

namespace {

// The two maps are filled separately, so one file can fail and the other still serve its looks.
struct Library {
    std::map<std::string, engine::ParticleSystem> particles;
    engine::AnimatorLibrary animations;
};
// Its particle systems are engine objects, which must not outlive the engine's registry
// at exit: the run's reset frees it, and the process's end never destroys it.
Library* library = nullptr;

// Only the fields a look may set; the rest of the system stays the component's own.
void Read(const nlohmann::json& value, const std::string& field, engine::ParticleSystem& p) {
    JsonReader::Object(
        value, field,
        {"art", "emissionRate", "lifetime", "speed", "startSize", "endSize", "startColor",
         "endColor", "maxParticles", "shape", "shapeRadius", "velocity", "velocityScale"});
    // Builds the path named in a refusal, such as "smoke.speed" for the field speed of the look
    // smoke.
    auto at = [&](const char* name) { return field + "." + name; };
    if (value.contains("art")) p.art = JsonReader::Text(value["art"], at("art"), true);
    if (value.contains("emissionRate"))
        p.emissionRate = JsonReader::Number(value["emissionRate"], at("emissionRate"), 0, 1000);
    if (value.contains("lifetime"))
        p.lifetime = JsonReader::Number(value["lifetime"], at("lifetime"), 0.01f, 120);
    if (value.contains("speed")) p.speed = JsonReader::Number(value["speed"], at("speed"), 0, 100);
    if (value.contains("startSize"))
        p.startSize = JsonReader::Number(value["startSize"], at("startSize"), 0, 20);
    if (value.contains("endSize"))
        p.endSize = JsonReader::Number(value["endSize"], at("endSize"), 0, 20);
    if (value.contains("startColor"))
        p.startColor = JsonReader::Color(value["startColor"], at("startColor"));
    if (value.contains("endColor"))
        p.endColor = JsonReader::Color(value["endColor"], at("endColor"));
    if (value.contains("maxParticles"))
        p.maxParticles = JsonReader::Whole(value["maxParticles"], at("maxParticles"), 1, 4096);
    // The names are matched exactly, and any other word refuses the look instead of falling back
    // to a default shape.
    if (value.contains("shape")) {
        std::string shape = JsonReader::Text(value["shape"], at("shape"));
        if (shape == "point")
            p.shape = engine::EmitShape::Point;
        else if (shape == "disc")
            p.shape = engine::EmitShape::Disc;
        else if (shape == "edge")
            p.shape = engine::EmitShape::Edge;
        else
            throw engine::JsonRefusal(at("shape"), "not point, disc or edge");
    }
    if (value.contains("shapeRadius"))
        p.shapeRadius = JsonReader::Number(value["shapeRadius"], at("shapeRadius"), 0, 1000);
    if (value.contains("velocity"))
        p.velocity = JsonReader::Pair(value["velocity"], at("velocity"), -100, 100);
    if (value.contains("velocityScale")) {
        // The pair is read as minimum, then maximum: [0.5, 1.5] is taken and [2, 1] refused, while
        // equal values give a fixed scale.
        engine::Vec2 scale = JsonReader::Pair(value["velocityScale"], at("velocityScale"), 0, 100);
        if (scale.x > scale.y) throw engine::JsonRefusal(at("velocityScale"), "min above max");
        p.velocityScaleMin = scale.x;
        p.velocityScaleMax = scale.y;
    }
}

}  // namespace

std::filesystem::path EffectLooks::ShippedParticles() {
    return engine::AssetFolder::Of("effects/particles.json");
}

std::filesystem::path EffectLooks::ShippedAnimations() {
    return engine::AssetFolder::Of("effects/animations.json");
}

// All or nothing: one refused field gives up the whole file, so a caller never gets half the
// looks. On failure the result is empty and the reason is in the error text.
std::optional<std::map<std::string, engine::ParticleSystem>> EffectLooks::LoadParticles(
    const std::filesystem::path& file, std::string& error) {
    std::optional<nlohmann::json> json = JsonReader::Parse(file, error);
    if (!json) return std::nullopt;
    std::map<std::string, engine::ParticleSystem> looks;
    try {
        if (!json->is_object()) throw engine::JsonRefusal("(top)", "not an object");
        // Indexing creates a system with default values, which Read then writes into. A field the
        // file leaves out therefore keeps the default, and an empty entry is still a known look.
        for (const auto& [name, value] : json->items()) Read(value, name, looks[name]);
    } catch (const engine::JsonRefusal& refusal) {
        error = file.string() + ": " + refusal.what();
        return std::nullopt;
    }
    return looks;
}

namespace {

Library& Loaded() {
    if (library) return *library;
    // The library is set before the files are read, so a file that fails is logged once and not
    // tried again at each effect; Reset allows a new attempt.
    library = new Library();
    std::string error;
    if (auto particles = EffectLooks::LoadParticles(EffectLooks::ShippedParticles(), error))
        library->particles = std::move(*particles);
    else
        engine::Log::Error(error);
    if (auto animations = engine::AnimatorFile::Load(EffectLooks::ShippedAnimations(), error))
        library->animations = std::move(*animations);
    else
        engine::Log::Error(error);
    return *library;
}

}  // namespace

// Copies every field a look can set, including those its entry left out, so defaults replace the
// component's own values there too. Settings outside this list are not touched.
void EffectLooks::Apply(const std::string& look, engine::ParticleSystem& system) {
    const auto& looks = Loaded().particles;
    auto found = looks.find(look);
    if (found == looks.end()) return;
    const engine::ParticleSystem& p = found->second;
    system.art = p.art;
    system.emissionRate = p.emissionRate;
    system.lifetime = p.lifetime;
    system.speed = p.speed;
    system.startSize = p.startSize;
    system.endSize = p.endSize;
    system.startColor = p.startColor;
    system.endColor = p.endColor;
    system.maxParticles = p.maxParticles;
    system.shape = p.shape;
    system.shapeRadius = p.shapeRadius;
    system.velocity = p.velocity;
    system.velocityScaleMin = p.velocityScaleMin;
    system.velocityScaleMax = p.velocityScaleMax;
    if (ReducedMotion::Enabled()) {
        // The rate was just set from the look, so applying it again does not thin it twice: 20
        // becomes 7 each time.
        system.emissionRate *= kReducedParticles;
        // Rounded up and held to at least 1, so that a small effect stays visible: 10 becomes 4,
        // and 1 stays 1.
        system.maxParticles = std::max(
            1, static_cast<int>(std::ceil(static_cast<float>(p.maxParticles) * kReducedParticles)));
    }
}

void EffectLooks::Animate(const std::string& controller, engine::Animator& animator,
                          engine::SpriteRenderer& sprite) {
    const auto& animations = Loaded().animations;
    auto found = animations.find(controller);
    if (found == animations.end()) return;
    // The bindings can outlive what they drive, so they hold references that are tested at each
    // call rather than bare pointers.
    engine::ObjectRef<engine::SpriteRenderer> target(&sprite);
    engine::SceneObject* object = &sprite.Object();
    engine::ObjectRef<engine::SceneObject> owner(object);
    // Only the alpha is written, so a tint given to the sprite elsewhere keeps its colour.
    animator.Bind("alpha", [target](const float* v) {
        if (target) target->tint.a = v[0];
    });
    // The track carries x and y alone; z is fixed at 1.
    animator.Bind("scale", [owner](const float* v) {
        if (owner) owner->transform.SetLocalScale({v[0], v[1], 1});
    });
    animator.BindFrames("art", [target](const std::string& art) {
        if (target) target->art = art;
    });
    animator.SetController(found->second);
}

// Deleting a null library does nothing, so this may be called before first use or twice. Clearing
// the pointer makes the next Apply or Animate load the files afresh.
void EffectLooks::Reset() {
    delete library;
    library = nullptr;
}

}  // namespace game
