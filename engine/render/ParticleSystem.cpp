/*
 * Runs a fixed set of particle slots. Awake sizes it and must come before any emission; Step
 * emits, ages and frees; Draw turns the living into quads. The alive counter has to match the
 * flags in the slots, because Step returns early when it is 0. Emit and Draw must also agree on
 * worldSpace, which decides what a stored position is relative to.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/random/LookRandom.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    // The number of slots is fixed here, so a later change to maxParticles has no effect until
    // Awake runs again.
    particles.assign(static_cast<size_t>(std::max(0, maxParticles)), {});
    alive = 0;
}

Vec2 ParticleSystem::SpawnOffset() const {
    switch (shape) {
        case EmitShape::Point:
            return {};
        case EmitShape::Disc: {
            float angle = LookRandom::Between(0.0f, 2 * std::numbers::pi_v<float>);
            // The square root spreads them evenly over the area, not bunched at the centre.
            float r = shapeRadius * std::sqrt(LookRandom::Value());
            return Vec2{std::cos(angle), std::sin(angle)} * r;
        }
        case EmitShape::Edge: {
            float a = shapeAngle * std::numbers::pi_v<float> / 180;
            // A line through the origin, shapeRadius long to each side; an angle of 90 degrees
            // makes it vertical.
            return Vec2{std::cos(a), std::sin(a)} * LookRandom::Between(-shapeRadius, shapeRadius);
        }
    }
    return {};
}

void ParticleSystem::Emit(int count) {
    // In local space positions start around zero and Draw adds the object's place, so living
    // particles move with it.
    Vec2 origin = worldSpace ? Object().transform.Position().XY() : Vec2{};
    for (Particle& p : particles) {
        // When the slots run out first, the rest of the count is dropped.
        if (count <= 0) break;
        if (p.alive) continue;
        float angle = LookRandom::Between(0.0f, 2 * std::numbers::pi_v<float>);
        Vec2 outward =
            Vec2{std::cos(angle), std::sin(angle)} * speed * LookRandom::Between(0.5f, 1.0f);
        Vec2 drift = velocity * LookRandom::Between(velocityScaleMin, velocityScaleMax);
        p = {origin + SpawnOffset(), outward + drift, 0, true};
        ++alive;
        --count;
    }
}

void ParticleSystem::Prewarm() {
    constexpr float kStep = 0.1f;
    // Runs one lifetime ahead in coarse steps, so the effect starts already filled: a lifetime of
    // 0.25 takes 3 steps.
    for (float t = 0; t < lifetime; t += kStep) Step(kStep);
}

void ParticleSystem::Update() {
    Step(Time::DeltaTime());
}

void ParticleSystem::Step(float dt) {
    if (playing) {
        // The fraction carries over: 25 per second at 0.016 s adds 0.4 a step, so the third step
        // reaches 1.2, emits one and keeps 0.2.
        pending += emissionRate * dt;
        if (pending >= 1) {
            int whole = static_cast<int>(pending);
            Emit(whole);
            // Taken off even if Emit found no free slot, so no backlog bursts out later.
            pending -= static_cast<float>(whole);
        }
    }
    if (alive == 0) return;
    // Where they are matters only to their picture: with no device to draw on (a
    // headless run that takes no picture) only their ages, which free their slots, go on.
    bool drawn = RenderSystem::Device() != nullptr;
    for (Particle& p : particles) {
        if (!p.alive) continue;
        p.age += dt;
        if (drawn) p.position += p.velocity * dt;
        if (p.age >= lifetime) {
            p.alive = false;
            --alive;
        }
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (!art.empty() && !texture) texture = Texture::Load(art, 32, 32);
    Vec2 offset = worldSpace ? Vec2{} : Object().transform.Position().XY();
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // One rotation serves all particles, so the axes are worked out once, outside the loop.
    Vec2 axisX{std::cos(startRotation), std::sin(startRotation)};
    Vec2 axisY{-axisX.y, axisX.x};
    for (const Particle& p : particles) {
        if (!p.alive) continue;
        // Runs from 0 at birth towards 1; a lifetime of 0 shows the end look instead of dividing
        // by zero.
        float t = lifetime > 0 ? p.age / lifetime : 1;
        float half = (startSize + (endSize - startSize) * t) * 0.5f;
        Rgba c{startColor.r + (endColor.r - startColor.r) * t,
               startColor.g + (endColor.g - startColor.g) * t,
               startColor.b + (endColor.b - startColor.b) * t,
               startColor.a + (endColor.a - startColor.a) * t};
        Vec2 center = p.position + offset;
        Vec2 x = axisX * half;
        Vec2 y = axisY * half;
        // Starts at the +y side to match the uv order, where v = 0 is the top of the picture.
        const Vec2 corners[4] = {center - x + y, center + x + y, center + x - y, center - x - y};
        list.Quad(texture.get(), corners, uv, c);
    }
}

}  // namespace engine
