/*
 * Builds the four-corner mesh drawn as a shadow under a parent's box collider and keeps it in step
 * with that parent. Start looks up the renderer, the parent's collider and its layer changer,
 * makes the mesh and calls Rebuild for the first corners. FixedUpdate repeats Rebuild, while
 * LateUpdate takes sorting and visibility from the layer changer.
 */
#include "game/effects/Shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/vehicles/VehicleLayerChanger.h"

namespace game {

// Made on first use and kept until Reset. The colour is written with alpha 1, then FixAlpha brings
// it down to 0.3.
const engine::Material& Shadow::SharedMaterial() {
    if (!material) {
        material = engine::Material{"shadow", {0.05f, 0.09f, 0.06f, 1}, {1, 1}};
        FixAlpha();
    }
    return *material;
}

void Shadow::FixAlpha() {
    if (material) material->color.a = kShadowAlpha;
}

// The material is the run's, not the first scene's that made a shadow.
void Shadow::Reset() {
    material.reset();
}

// Works before Start too: the values are kept and Start applies them once it has the renderer.
void Shadow::ChangeSorting(int layer, int order) {
    defaultSortingLayer = layer;
    defaultSortingOrder = order;
    if (renderer) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder = order;
    }
}

const engine::Vec3* Shadow::Vertices() const {
    return mesh ? mesh->vertices.data() : nullptr;
}

void Shadow::Start() {
    Object().transform.SetLocalPosition({});
    Object().transform.SetLocalRotation(engine::Quat::Identity());
    renderer = Object().GetComponent<engine::MeshRenderer>();
    engine::SceneObject* parent = Object().Parent();
    parentCollider = parent ? parent->GetComponent<engine::BoxCollider2D>() : nullptr;
    layers = parent ? parent->GetComponent<VehicleLayerChanger>() : nullptr;
    // Leaving here keeps mesh null, which FixedUpdate and Vertices test for.
    if (!renderer || !parentCollider) {
        engine::Log::Error("Shadow: needs a box collider on its parent; switching it off");
        Object().SetActive(false);
        return;
    }
    renderer->materials.assign(1, SharedMaterial());
    mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.assign(4, {});
    mesh->normals.assign(4, {0, 0, 1});
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Corners 0 and 1 are the edge across the box, 2 and 3 the same edge pulled away; the two
    // triangles share the side from 1 to 2.
    mesh->subMeshes = {{0, 2, 1, 2, 3, 1}};
    renderer->mesh = mesh;
    ChangeSorting(defaultSortingLayer, defaultSortingOrder);
    lightDir = engine::Vec3(kLightDirection.XY().Normalized());
    lightAngle = std::atan2(lightDir.y, lightDir.x) * RotationHelper::kRadToDeg;  // 135
    Rebuild();
}

// The quad is only ever drawn: with no device to draw on (a headless run that takes
// no picture) there is nothing to keep up.
void Shadow::FixedUpdate() {
    if (DoRealtimeUpdate && mesh && engine::RenderSystem::Device()) Rebuild();
}

// Just below its vehicle, wherever the vehicle's layer changer put it.
void Shadow::LateUpdate() {
    if (!layers || !renderer || !layers->AppliedRendering()) return;
    const VehicleLayerChanger::Rendering& given = *layers->AppliedRendering();
    // Sorts one below the vehicle: a vehicle at order 10 puts its shadow at 9.
    if (given.SortingId != defaultSortingLayer || given.SortingOrder - 1 != defaultSortingOrder)
        ChangeSorting(given.SortingId, given.SortingOrder - 1);
    renderer->SetEnabled(given.ActiveShadow);
}

void Shadow::Rebuild() {
    engine::SceneObject* parent = Object().Parent();
    if (!parent || !parentCollider) return;
    // A parent growing in from nothing has no inverse yet: keep the last quad.
    engine::Vec3 scale = Object().transform.LossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    engine::Vec2 e = parentCollider->size;
    engine::Vec2 half = e * 0.48f;
    engine::Vec3 right = parent->transform.Right();
    float parentRot = std::atan2(right.y, right.x) * RotationHelper::kRadToDeg;
    // A half turn would just swap the two ends of the edge, so -90 can stand as 90.
    if (parentRot < 0) parentRot += 180;
    float theta = (parentRot - lightAngle) / RotationHelper::kRadToDeg;
    // The edge lies across the light, cut to 0.48 of the box on either side. For a 0.5 by 1 box
    // with the parent at 0 degrees, theta is -135 degrees: x is -0.354, cut to -0.24, and y is
    // -0.707, cut to -0.48.
    engine::Vec3 boundEdge{std::clamp(e.x * std::sin(theta), -half.x, half.x),
                           std::clamp(e.y * std::cos(theta), -half.y, half.y), 0};
    const engine::Transform& t = Object().transform;
    engine::Vec3 origin = t.Position();
    // Subtracting two transformed points leaves a pure direction in local space, so the pull stays
    // ShadowLength world units whatever the parent's turn and scale.
    engine::Vec3 l = t.InverseTransformPoint(origin + lightDir) - t.InverseTransformPoint(origin);
    l = l * ShadowLength;
    mesh->vertices[0] = boundEdge * -1.0f;
    mesh->vertices[1] = boundEdge;
    // Minus, because lightDir points toward the light.
    mesh->vertices[2] = mesh->vertices[0] - l;
    mesh->vertices[3] = mesh->vertices[1] - l;
}

}  // namespace game
