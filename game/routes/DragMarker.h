#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/ISpawnable.h"

namespace game {

class ConnectorPath;
class PathConnector;

// The marker at the join point of the route being drawn.
class DragMarker : public engine::Component, public ISpawnable {
public:
    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void Show();
    // Out of sight, far off the field.
    void Hide();
    void FollowConnector(const PathConnector& connector, const ConnectorPath& connectorPath);
    engine::Vec3 Position() const;
    engine::Quat Rotation() const;

private:
    engine::SpriteRenderer* Sprite();
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace game
