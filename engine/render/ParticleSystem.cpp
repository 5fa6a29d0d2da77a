#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    particles.assign(static_cast<size_t>(std::max(0, maxParticles)), {});
}

void ParticleSystem::Emit(int count) {
    Vec2 origin = worldSpace ? Object().transform.Position().XY() : Vec2{};
    for (Particle& p : particles) {
        if (count <= 0) break;
        if (p.alive) continue;
        float angle = Random::Between(0.0f, 2 * std::numbers::pi_v<float>);
        p = {origin, Vec2{std::cos(angle), std::sin(angle)} * speed * Random::Between(0.5f, 1.0f),
             0, true};
        --count;
    }
}

int ParticleSystem::AliveCount() const {
    int alive = 0;
    for (const Particle& p : particles) alive += p.alive;
    return alive;
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    pending += emissionRate * dt;
    if (pending >= 1) {
        int whole = static_cast<int>(pending);
        Emit(whole);
        pending -= static_cast<float>(whole);
    }
    for (Particle& p : particles) {
        if (!p.alive) continue;
        p.age += dt;
        p.position += p.velocity * dt;
        if (p.age >= lifetime) p.alive = false;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (!art.empty() && !texture) texture = Texture::Load(art, 32, 32);
    Vec2 offset = worldSpace ? Vec2{} : Object().transform.Position().XY();
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : particles) {
        if (!p.alive) continue;
        float t = lifetime > 0 ? p.age / lifetime : 1;
        float half = (startSize + (endSize - startSize) * t) * 0.5f;
        Rgba c{startColor.r + (endColor.r - startColor.r) * t,
               startColor.g + (endColor.g - startColor.g) * t,
               startColor.b + (endColor.b - startColor.b) * t,
               startColor.a + (endColor.a - startColor.a) * t};
        Vec2 center = p.position + offset;
        const Vec2 corners[4] = {center + Vec2{-half, half}, center + Vec2{half, half},
                                 center + Vec2{half, -half}, center + Vec2{-half, -half}};
        list.Quad(texture.get(), corners, uv, c);
    }
}

}  // namespace engine
