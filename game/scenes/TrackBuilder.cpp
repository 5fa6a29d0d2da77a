#include "game/scenes/TrackBuilder.h"

#include "engine/curve/BezierPath.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/track/LevelTrack.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"

namespace game {

void TrackBuilder::Build(const LevelData& level) {
    for (const TrackData& data : level.tracks) {
        engine::SceneObject& object = engine::SceneObject::Create("Track " + data.id);
        object.SetLayer(GameLayers::Track);
        object.AddComponent<engine::BezierPath>().SetAnchors(data.points, data.handles,
                                                             data.closed);
        object.AddComponent<Path>();
        if (data.ends) {
            auto& ends = object.AddComponent<PathEndPoints>();
            ends.leftEndPosition = data.ends->first;
            ends.rightEndPosition = data.ends->second;
        }
        auto& track = object.AddComponent<LevelTrack>();
        track.Id = data.id;
        track.StationSide = data.stations;
    }
}

}  // namespace game
