/*
 * Builds tracks and trains directly in the scene, without a level file. A test makes a track
 * first, since SpawnTrain reads the track's points to place the engine, then lets time pass with
 * Seconds. The track is handed to the train by address, so it has to outlive the train's use of
 * it.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/curve/BezierPath.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/core/RotationHelper.h"
#include "game/core/SpawnManager.h"
#include "game/templates/TrainTemplates.h"
#include "game/track/Path.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/VehicleMovement.h"
#include "support/EngineFixture.h"

namespace testing_support {

// Level tracks and trains placed by hand, as a level's builder and spawner would.
class TrackFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameLayers::ConfigurePhysics();
    }

    game::Path& MakeTrack(std::vector<engine::Vec2> anchors,
                          std::optional<std::pair<float, float>> ends = std::nullopt) {
        // Lives until the function returns, so it spans the adding of every component and the
        // setting of the end marks.
        engine::AwakeBatch batch;
        engine::SceneObject& object = engine::SceneObject::Create("Track");
        object.SetLayer(game::GameLayers::Track);
        object.AddComponent<engine::BezierPath>().SetAnchors(std::move(anchors), std::nullopt,
                                                             false);
        game::Path& path = object.AddComponent<game::Path>();
        // Without `ends` the track gets no PathEndPoints component at all, rather than one with
        // default marks.
        if (ends) {
            auto& marks = object.AddComponent<game::PathEndPoints>();
            marks.leftEndPosition = ends->first;
            marks.rightEndPosition = ends->second;
        }
        return path;
    }

    // At the first point of the track, facing along it, before its first frame.
    game::Train& SpawnTrain(game::Path& track, int carriages,
                            game::ColorType color = game::ColorType::Red) {
        game::Train& train =
            *game::SpawnManager::Spawn(game::TrainTemplates::TrainOf(color), engine::Vec3{});
        engine::SceneObject& engine = *train.EngineObject();
        game::PathPoints& points = track.GetPathPoints();
        // The train was spawned at the origin, so its engine is moved and turned here, before the
        // carriages are added and the path is set.
        engine.transform.SetPosition(points.GetPointAtTime(0));
        // The rotation is taken from the reversed track direction, although the train is set to
        // move Forward.
        engine.transform.SetRotation(
            game::RotationHelper::LookTowards2D(-points.GetDirectionAtTime(0)));
        train.UpdateCarriageCount(carriages);
        train.SetCurrentPath(&track);
        train.SetMovementDirection(game::Direction::Forward);
        return train;
    }

    // Counts 60 frames to the second and rounds to the nearest: 0.33 s is 19.8 frames, plus 0.5 is
    // 20.3, cut to 20.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace testing_support
