#include "game/track/PathLineDrawer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"

namespace game {

void PathLineDrawer::Awake() {
    line = Object().GetComponent<PerformantLineRenderer>();
    if (!line) {
        GameDebug::ShowComponentNotFoundError<PerformantLineRenderer>(this);
        SetEnabled(false);
        return;
    }
    line->Initialise(kPositionCount);
}

void PathLineDrawer::DrawPath(const PathDrawerData& data) {
    DrawPaths({&data, 1});
}

// The points are only ever drawn: with no device to draw on (a headless run that takes
// no picture) they need not be gathered every step.
void PathLineDrawer::DrawPaths(std::span<const PathDrawerData> records) {
    if (!line) return;
    line->Show();
    if (!engine::RenderSystem::Device()) return;
    list.Clear();
    for (const PathDrawerData& record : records)
        if (record.path)
            record.path->GetPathPoints().ToListFromToPosition(list, record.StartPosition,
                                                              record.EndPosition, 1, 0, true);
    line->SetPositions(list);
}

void PathLineDrawer::HidePath() {
    if (line) line->Hide();
}

void PathLineDrawer::SetColor(engine::Rgba color) {
    if (line) line->SetColor(color);
}

void PathLineDrawer::SetSortingOrder(int order) {
    if (line) line->SetSortingOrder(order);
}

void PathLineDrawer::SetMaterial(engine::LineMaterial material) {
    if (line) line->SetMaterial(material);
}

}  // namespace game
