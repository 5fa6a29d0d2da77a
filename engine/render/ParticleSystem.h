#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Texture;

// Short-lived sprites thrown out from the object: a steady rate, bursts, and size
// and colour that change over each one's life. Storage is fixed at `maxParticles`.
class ParticleSystem : public Renderer2D {
public:
    std::string art;         // none: flat squares
    float emissionRate = 0;  // per second
    float lifetime = 1;
    float speed = 1;
    float startSize = 0.2f;
    float endSize = 0;
    Rgba startColor;
    Rgba endColor{1, 1, 1, 0};
    bool worldSpace = true;  // false: particles move with the object
    int maxParticles = 64;

    void Emit(int count);
    int AliveCount() const;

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
    std::vector<Particle> particles;
    float pending = 0;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
