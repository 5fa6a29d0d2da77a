#pragma once

#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Turns a level track's curve into a flat road mesh with an underside and sides, built
// on the first frame and again whenever the curve changes (with AutoUpdateMesh).
class PathMeshGenerator : public engine::Component {
public:
    bool AutoUpdateMesh = true;
    float width = 0.2f;  // half the road's width
    float thickness = 0.05f;
    bool flattenSurface = true;
    std::optional<engine::Material> roadMaterial;
    std::optional<engine::Material> undersideMaterial;
    float textureTiling = 1;
    int SortingOrder = 2;

    void GenerateMesh();
    const engine::Mesh* GetMesh() const { return mesh.get(); }

    void Start() override;

private:
    void PrepareHolder();

    engine::ObjectRef<engine::SceneObject> meshHolder;
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace game
