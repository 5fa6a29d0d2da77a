/*
 * Extrudes a track's curve into a road mesh on a child object. Each curve vertex becomes a
 * cross-section of eight mesh vertices, and triangles link neighbouring sections in three
 * submeshes: top, underside and sides. Start builds once and then follows changes of the curve;
 * with AutoUpdateMesh off, GenerateMesh has to be called directly. Rebuilding refills the same
 * mesh.
 */
#include "game/track/PathMeshGenerator.h"

#include <cmath>

#include "engine/curve/BezierPath.h"
#include "game/core/SortingLayers.h"

namespace game {

using engine::Vec3;

void PathMeshGenerator::Start() {
    if (!AutoUpdateMesh) return;
    GenerateMesh();
    if (auto* bezier = Object().GetComponent<engine::BezierPath>())
        bezier->OnModified.Subscribe(*this, [this] { GenerateMesh(); });
}

void PathMeshGenerator::PrepareHolder() {
    if (!meshHolder) {
        engine::SceneObject& holder = engine::SceneObject::Create("Path Mesh", &Object());
        holder.SetLayer(Object().Layer());
        meshHolder = &holder;
    }
    engine::SceneObject& holder = *meshHolder;
    // The vertices are computed in world space, so the holder must sit unrotated at the origin;
    // otherwise the track's own placement would count twice.
    holder.transform.SetPosition({});
    holder.transform.SetRotation(engine::Quat::Identity());
    holder.transform.SetLocalScale(Vec3::One());
    renderer = holder.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &holder.AddComponent<engine::MeshRenderer>();
    renderer->sortingLayer = SortingLayers::Tracks;
    renderer->sortingOrder = SortingOrder;
    renderer->Still = true;
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    renderer->mesh = mesh;
}

void PathMeshGenerator::GenerateMesh() {
    auto* bezier = Object().GetComponent<engine::BezierPath>();
    if (!bezier || bezier->Vertices().Vertices().size() < 2) return;
    PrepareHolder();
    if (roadMaterial && undersideMaterial) {
        // A copy, so the tiling does not reach the roadMaterial field.
        engine::Material road = *roadMaterial;
        road.textureScale = {1, textureTiling};
        renderer->materials = {road, *undersideMaterial, *undersideMaterial};
    }

    const engine::VertexPath& path = bezier->Vertices();
    const std::vector<Vec3>& local = path.Vertices();
    const size_t n = local.size();
    const bool closed = bezier->Closed();
    const int wrap = static_cast<int>(8 * n);
    mesh->Clear();
    mesh->vertices.resize(8 * n);
    mesh->uv.assign(8 * n, {});
    mesh->normals.resize(8 * n);
    mesh->subMeshes.assign(3, {});
    for (size_t i = 0; i < n; ++i) {
        Vec3 point = Object().transform.TransformPoint(local[i]);
        // Clamped at both ends, so the first and last tangents use a single neighbour.
        Vec3 ahead = Object().transform.TransformPoint(local[std::min(i + 1, n - 1)]);
        Vec3 behind = Object().transform.TransformPoint(local[i == 0 ? 0 : i - 1]);
        engine::Vec2 tangent = (ahead - behind).XY().Normalized();
        // A curve in the game plane: the road's right is the tangent turned a quarter, up is +z.
        Vec3 right{tangent.y, -tangent.x, 0};
        Vec3 up{0, 0, 1};
        Vec3 a = point - right * std::abs(width);
        Vec3 b = point + right * std::abs(width);
        // Left and right at the top, then the same two lowered. Each corner is stored twice, for a
        // flat face and for a side, since the normals differ.
        const Vec3 corners[4] = {a, b, a - up * thickness, b - up * thickness};
        for (int k = 0; k < 8; ++k) mesh->vertices[8 * i + k] = corners[k % 4];
        float time = path.TimeAt(i);
        mesh->uv[8 * i] = {0, time};
        mesh->uv[8 * i + 1] = {1, time};
        const Vec3 normals[8] = {up, up, -up, -up, -right, right, -right, right};
        for (int k = 0; k < 8; ++k) mesh->normals[8 * i + k] = normals[k];
        if (i + 1 == n && !closed) continue;
        int base = static_cast<int>(8 * i);
        // The next section starts 8 vertices on. On a closed curve of 3 points the last base is
        // 16, and (16 + 8) % 24 leads back to vertex 0.
        for (int r : {0, 8, 1, 1, 8, 9}) mesh->subMeshes[0].push_back((base + r) % wrap);
        // The same quad two vertices further on, wound the other way to face down.
        for (int r : {9, 8, 1, 1, 8, 0}) mesh->subMeshes[1].push_back((base + 2 + r) % wrap);
        for (int r : {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5})
            mesh->subMeshes[2].push_back((base + r) % wrap);
    }
    renderer->Changed();
}

}  // namespace game
