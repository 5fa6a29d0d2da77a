/*
 * Turns each track of the level data into a scene object holding its curve, its road settings and,
 * where the data has them, its end points and station side. LevelTrack keeps the id on the object,
 * and TracksOf later pairs that id with the object's Path by walking the scene's roots, so other
 * builders can find a track by id without a list kept here.
 */
#include "game/scenes/TrackBuilder.h"

#include <algorithm>

#include "engine/curve/BezierPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/core/Palette.h"
#include "game/effects/EndPointAnimatorHandler.h"
#include "game/passengers/PathStationSpawnSetting.h"
#include "game/routes/EndPointAnimator.h"
#include "game/templates/EffectTemplates.h"
#include "game/track/LevelTrack.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/track/PathMeshGenerator.h"

namespace game {

void TrackBuilder::Build(const LevelData& level) {
    for (const TrackData& data : level.tracks) {
        engine::SceneObject& object = engine::SceneObject::Create("Track " + data.id);
        object.SetLayer(GameLayers::Track);
        auto& curve = object.AddComponent<engine::BezierPath>();
        // The anchors must be set before the tiling below is worked out, since that reads the
        // curve's length.
        curve.SetAnchors(data.points, data.handles, data.closed);
        object.AddComponent<Path>();
        auto& road = object.AddComponent<PathMeshGenerator>();
        // This is half the road's breadth; the full 0.6 is what the tiling divides by. A curve 12
        // long gets about 20 tiles, and one shorter than 0.6 still gets 1.
        road.width = kRoadHalfWidth;
        // Square tiles: one sleeper every road width.
        road.textureTiling = std::max(1.0f, curve.Length() / (2 * kRoadHalfWidth));
        road.roadMaterial = engine::Material{"track_tile", Palette::Track(), {1, 1}};
        road.undersideMaterial = engine::Material{"", {0, 0, 0, 0}, {1, 1}};
        if (data.ends) {
            auto& ends = object.AddComponent<PathEndPoints>();
            ends.leftEndPosition = data.ends->first;
            ends.rightEndPosition = data.ends->second;
        }
        // Added to every track, while the marks below need end positions and are left out without
        // them.
        object.AddComponent<EndPointAnimator>();
        if (data.ends) {
            auto& marks = object.AddComponent<EndPointAnimatorHandler>();
            marks.ExitIdleTemplate = &EffectTemplates::ExitIdle();
            marks.ExitHoverTemplate = &EffectTemplates::ExitHoverMark();
            marks.ExitCorrectTemplate = &EffectTemplates::ExitCorrectMark();
            marks.IncomingArrowTemplate = &EffectTemplates::Arrow();
        }
        if (data.stations)
            object.AddComponent<PathStationSpawnSetting>().SpawnSide = *data.stations;
        // StationSide is copied even when empty, whereas the spawn setting above exists only on
        // tracks that have a side.
        auto& track = object.AddComponent<LevelTrack>();
        track.Id = data.id;
        track.StationSide = data.stations;
    }
}

// Roots lacking either component are skipped. The paths still belong to their scene objects, so
// the pointers must not be kept beyond them.
std::vector<std::pair<std::string, Path*>> TrackBuilder::TracksOf(engine::Scene& scene) {
    std::vector<std::pair<std::string, Path*>> tracks;
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject& root = scene.Root(i);
        auto* id = root.GetComponent<LevelTrack>();
        Path* path = root.GetComponent<Path>();
        if (id && path) tracks.emplace_back(id->Id, path);
    }
    return tracks;
}

}  // namespace game
