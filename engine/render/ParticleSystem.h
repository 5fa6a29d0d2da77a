#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Texture;

// Where new particles appear: at the object, anywhere on a disc around it, or along a
// straight edge through it.
enum class EmitShape { Point, Disc, Edge };

// Short-lived sprites thrown out from the object: a steady rate, bursts, and size
// and colour that change over each one's life. Storage is fixed at `maxParticles`.
// Its random numbers are the look's own, never the game's.
class ParticleSystem : public Renderer2D {
public:
    std::string art;         // none: flat squares
    float emissionRate = 0;  // per second, while playing
    float lifetime = 1;
    float speed = 1;  // outward, in a random direction
    float startSize = 0.2f;
    float endSize = 0;
    Rgba startColor;
    Rgba endColor{1, 1, 1, 0};
    bool worldSpace = true;  // false: particles move with the object
    int maxParticles = 64;
    EmitShape shape = EmitShape::Point;
    float shapeRadius = 0;       // the disc's radius, or half the edge's length
    float shapeAngle = 0;        // degrees: the edge's direction
    Vec2 velocity;               // every particle's drift, world units per second
    float velocityScaleMin = 1;  // each particle's drift is scaled by a pick between these
    float velocityScaleMax = 1;
    float startRotation = 0;  // radians
    bool playing = true;

    void Play() { playing = true; }
    // New particles stop; those in flight live out their time.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    // As if it had been playing for a whole lifetime already.
    void Prewarm();
    int AliveCount() const { return alive; }

    void Awake() override;
    void Update() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position;  // world, or relative to the object
        Vec2 velocity;
        float age = 0;
        bool alive = false;
    };
    void Step(float dt);
    Vec2 SpawnOffset() const;

    std::vector<Particle> particles;
    // Most systems sit idle between bursts: their step is then a glance at this.
    int alive = 0;
    float pending = 0;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
