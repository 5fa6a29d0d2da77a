#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Triangles over shared vertices, in sub-meshes drawn with a material each.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Vec3> normals;
    std::vector<std::vector<int>> subMeshes;

    void Clear() {
        vertices.clear();
        uv.clear();
        normals.clear();
        subMeshes.clear();
    }
};

}  // namespace engine
