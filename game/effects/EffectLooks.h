#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorFile.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// How every effect looks, as data: the particle systems of assets/effects/particles.json
// and the icon animations of assets/effects/animations.json. Read once a run, on first
// use; a broken file is logged and the effects it names stay plain.
class EffectLooks {
public:
    // The look's fields written onto `system` (nothing for an unknown name). Reduced
    // motion thins the particles.
    static void Apply(const std::string& look, engine::ParticleSystem& system);
    // The named animation played by `animator`, driving the sprite's alpha and colour
    // and the object's scale; an unknown name leaves the animator plain.
    static void Animate(const std::string& controller, engine::Animator& animator,
                        engine::SpriteRenderer& sprite);

    // The reader, open to tests: "file: field: reason" on a refusal.
    static std::optional<std::map<std::string, engine::ParticleSystem>> LoadParticles(
        const std::filesystem::path& file, std::string& error);
    static std::filesystem::path ShippedParticles();
    static std::filesystem::path ShippedAnimations();
    // Share of the particles kept under reduced motion.
    static constexpr float kReducedParticles = 0.35f;

    static void Reset();
};

}  // namespace game
