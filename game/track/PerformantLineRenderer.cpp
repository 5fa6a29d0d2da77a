/*
 * Writes points into an engine line whose position count is set once, and folds the unused tail
 * onto the last point written. Initialise has to find that line first; until then the drawing
 * calls do nothing and the getters return defaults. SetPositions writes and folds in one call,
 * while after single SetPosition calls the caller runs BuildLine itself.
 */
#include "game/track/PerformantLineRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

void PerformantLineRenderer::Initialise(int maxPositionCount) {
    line = Object().GetComponent<engine::LineRenderer>();
    if (line) line->SetPositionCount(std::max(0, maxPositionCount));
    currentIndex = 0;
    // Nothing is folded yet, so the first BuildLine must write the whole tail.
    foldedFrom = line ? line->PositionCount() : 0;
}

void PerformantLineRenderer::SetPositions(const PerformantList<engine::Vec3>& list) {
    if (!line) return;
    int n = std::min(list.Count(), line->PositionCount());
    for (int i = 0; i < n; ++i) line->SetPosition(i, list[i]);
    // Slots below n were just overwritten and can no longer count as folded.
    foldedFrom = std::max(foldedFrom, n);
    currentIndex = n > 0 ? n - 1 : 0;
    BuildLine();
}

void PerformantLineRenderer::BuildLine() {
    if (!line || line->PositionCount() == 0) return;
    engine::Vec3 last = line->GetPosition(currentIndex);
    // With an unchanged last point only the gap is written: after ten points foldedFrom is 10, so
    // four points ending at the same place fill slots 4 to 9.
    int end =
        last == foldedOnto ? std::min(foldedFrom, line->PositionCount()) : line->PositionCount();
    for (int i = currentIndex + 1; i < end; ++i) line->SetPosition(i, last);
    foldedFrom = currentIndex + 1;
    foldedOnto = last;
}

void PerformantLineRenderer::Show() {
    if (line) line->SetEnabled(true);
}

void PerformantLineRenderer::Hide() {
    if (line) line->SetEnabled(false);
}

bool PerformantLineRenderer::Hidden() const {
    return !line || !line->Enabled();
}

engine::Rgba PerformantLineRenderer::Color() const {
    return line ? line->startColor : engine::Rgba{};
}

void PerformantLineRenderer::SetColor(engine::Rgba color) {
    if (line) line->SetColor(color);
}

int PerformantLineRenderer::SortingOrder() const {
    return line ? line->sortingOrder : 0;
}

void PerformantLineRenderer::SetSortingOrder(int order) {
    if (line) line->sortingOrder = order;
}

engine::LineMaterial PerformantLineRenderer::Material() const {
    return line ? line->material : engine::LineMaterial::Solid;
}

void PerformantLineRenderer::SetMaterial(engine::LineMaterial material) {
    if (line) line->material = material;
}

}  // namespace game
