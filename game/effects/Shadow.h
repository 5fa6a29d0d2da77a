#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider2D;
struct Mesh;
}  // namespace engine

namespace game {

// A flat drop shadow under its parent: a quad from an edge across the parent's box,
// pulled away from a fixed light, rebuilt as the parent turns. Every shadow draws
// with the one material the run keeps.
class VehicleLayerChanger;

class Shadow : public engine::Component {
public:
    static constexpr engine::Vec3 kLightPosition{-100, 100, 0};
    static constexpr engine::Vec3 kLightDirection{-0.5f, 0.5f, 0};  // toward the light
    static constexpr float kShadowAlpha = 0.3f;

    // World units the quad is pulled out; our vehicles are half a unit wide.
    float ShadowLength = 0.3f;
    int defaultSortingLayer = 0;
    int defaultSortingOrder = 0;
    bool DoRealtimeUpdate = true;

    void ChangeSorting(int layer, int order);
    static void FixAlpha();
    static const engine::Material& SharedMaterial();
    static void Reset();
    // The quad's corners in the shadow's space, after the last rebuild.
    const engine::Vec3* Vertices() const;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Rebuild();

    engine::MeshRenderer* renderer = nullptr;
    engine::BoxCollider2D* parentCollider = nullptr;
    const VehicleLayerChanger* layers = nullptr;  // the parent's, when it is a vehicle part
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vec3 lightDir;
    float lightAngle = 0;
    static inline std::optional<engine::Material> material;
};

}  // namespace game
