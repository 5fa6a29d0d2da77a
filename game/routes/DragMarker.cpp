/*
 * Keeps a marker sprite on the last point of the connector track and turns it along the track
 * being joined. Without a joined track or a built connector it is hidden, and FollowConnector
 * shows it again when both exist.
 */
#include "game/routes/DragMarker.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/core/RotationHelper.h"
#include "game/routes/ConnectorPath.h"
#include "game/routes/PathConnector.h"
#include "game/track/OptimizedPath.h"

namespace game {

engine::SpriteRenderer* DragMarker::Sprite() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!sprite) sprite = Object().GetComponent<engine::SpriteRenderer>();
    return sprite;
}

engine::Vec3 DragMarker::Position() const {
    return Object().transform.Position();
}
engine::Quat DragMarker::Rotation() const {
    return Object().transform.Rotation();
}

void DragMarker::Show() {
    // Calling Sprite() first fills the field that the rest of the line reads.
    if (Sprite() && !sprite->Enabled()) sprite->SetEnabled(true);
}

void DragMarker::Hide() {
    if (Sprite() && sprite->Enabled()) sprite->SetEnabled(false);
    // Parking it far away also makes the next follow exceed the movement threshold, so position
    // and rotation are both set afresh.
    Object().transform.SetPosition({-10000, -10000, 0});
}

// Moves only when the join point has moved by 0.1 or more, so the marker does not shiver.
void DragMarker::FollowConnector(const PathConnector& connector,
                                 const ConnectorPath& connectorPath) {
    Path* snapped = connector.SnappedPath();
    OptimizedPath* track = connectorPath.Path();
    if (!snapped || !track) {
        Hide();
        return;
    }
    PathPoints& points = track->GetPathPoints();
    engine::Vec3 end = points.ToList()[points.Count() - 1];
    engine::Vec3 d = end - Object().transform.Position();
    // Compares squares, 0.01 being 0.1 squared: a shift of (0.06, 0.06) gives 0.0072 and is
    // ignored, while (0.08, 0.08) gives 0.0128 and moves the marker.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 0.01f) {
        Object().transform.SetPosition(end);
        engine::Vec3 along =
            snapped->GetPathPoints().GetDirectionAtPosition(connector.SnappedPathHitPoint(), true);
        Object().transform.SetRotation(RotationHelper::LookTowards2D(along));
    }
    Show();
}

}  // namespace game
