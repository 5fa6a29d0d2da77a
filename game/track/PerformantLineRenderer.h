#pragma once

#include <algorithm>

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/PerformantList.h"

namespace game {

// A line of fixed position count: after the points written, the rest of the line is
// folded onto the last one, so redrawing never resizes it.
class PerformantLineRenderer : public engine::Component {
public:
    void Initialise(int maxPositionCount);
    void SetPositions(const PerformantList<engine::Vec3>& list);
    // Here, not in the source: a pulse calls it for every point of its line every step.
    void SetPosition(int index, engine::Vec3 position) {
        if (!line || currentIndex >= line->PositionCount() || index >= line->PositionCount())
            return;
        line->SetPosition(index, position);
        foldedFrom = std::max(foldedFrom, index + 1);
        currentIndex = std::max(currentIndex, index);
    }
    void BuildLine();
    void ClearLine() { currentIndex = 0; }
    void Show();
    void Hide();
    bool Hidden() const;
    engine::Rgba Color() const;
    void SetColor(engine::Rgba color);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    engine::LineMaterial Material() const;
    void SetMaterial(engine::LineMaterial material);
    int Count() const { return currentIndex >= 2 ? currentIndex - 1 : 0; }

private:
    engine::LineRenderer* line = nullptr;
    int currentIndex = 0;
    // From foldedFrom on the line still holds foldedOnto: a pulse rebuilds its line every
    // step, mostly onto the same last point, and need not fold two thousand again.
    int foldedFrom = 0;
    engine::Vec3 foldedOnto;
};

}  // namespace game
