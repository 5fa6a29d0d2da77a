#pragma once

#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/render/Renderer2D.h"

namespace engine {

// How a line looks: plain, in dashes, or plain with a soft halo.
enum class LineMaterial { Solid, Dashed, Glow };

// A polyline in world space with round joins and caps.
class LineRenderer : public Renderer2D {
public:
    float width = 0.1f;
    Rgba startColor;
    Rgba endColor;
    LineMaterial material = LineMaterial::Solid;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Sets how many positions there are; new ones start at the origin.
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    Vec3 GetPosition(int index) const { return positions[static_cast<size_t>(index)]; }
    void SetPosition(int index, Vec3 position) { positions[static_cast<size_t>(index)] = position; }
    void SetColor(Rgba color) { startColor = endColor = color; }

    void Draw(DrawList& list) override;

private:
    void DrawStroke(DrawList& list, float strokeWidth, float alphaScale);
    std::vector<Vec3> positions;
};

}  // namespace engine
