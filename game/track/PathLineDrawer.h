/*
 * Collects the sampled points of track pieces into one reused list and passes it to the line
 * renderer on the same object. Awake has to find that renderer first; without one the component
 * disables itself and the drawing calls do nothing.
 */
#pragma once

#include <span>

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/ISpawnable.h"
#include "game/core/PerformantList.h"
#include "game/track/PathDrawerData.h"
#include "game/track/PerformantLineRenderer.h"

namespace game {

// Draws stretches of one or more tracks between given positions as one line.
class PathLineDrawer : public engine::Component, public ISpawnable {
public:
    static constexpr int kPositionCount = 2000;

    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void DrawPath(const PathDrawerData& data);
    // Pieces are joined in the order given, and those with no path are skipped.
    void DrawPaths(std::span<const PathDrawerData> records);
    void HidePath();
    void SetColor(engine::Rgba color);
    void SetSortingOrder(int order);
    void SetMaterial(engine::LineMaterial material);

    void Awake() override;

private:
    PerformantLineRenderer* line = nullptr;
    PerformantList<engine::Vec3> list{1000};
};

}  // namespace game
