#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/core/PerformantList.h"

namespace game {

class Path;

// Walks a follower along one track's sampled points, one index at a time, and raises
// an event at either end.
class PathNavigation {
public:
    static constexpr float kDefaultMinDistance = 0.1f;
    // The squared reach distance, one for the whole game: the last UpdateMinDistance wins.
    static inline float SqrMinDistance = kDefaultMinDistance * kDefaultMinDistance;

    // Starts two points past the follower's closest point.
    PathNavigation(Path& path, engine::SceneObject& follower);
    // The same on another track, forgetting its subscribers but keeping their storage.
    void Restart(Path& path);

    int CurrentIndex() const { return currentIndex; }
    // The reach becomes the distance covered in 0.1 s at that speed.
    static void UpdateMinDistance(float speed) { SqrMinDistance = speed * speed / 100; }
    static void ResetMinDistance() { SqrMinDistance = kDefaultMinDistance * kDefaultMinDistance; }

    // Steps past every point already reached, then points at the next one.
    engine::Vec3 Forward();
    engine::Vec3 Backward();
    // Whether the last Forward or Backward stopped short of the next point and raised
    // nothing: asked again from the same position, it answers the same.
    bool Settled() const { return settled; }

    engine::Event<> OnReachedStart;
    engine::Event<> OnReachedEnd;

private:
    engine::Vec3 ForwardTarget() const;
    engine::Vec3 BackwardTarget() const;
    void UpdateForward();
    void UpdateBackward();
    // Whether it raised an end event.
    bool CheckIfEndReached();
    engine::Vec3 Position() const { return follower.transform.Position(); }
    const PerformantList<engine::Vec3>& Points() const { return *list; }

    Path* path;
    const PerformantList<engine::Vec3>* list;
    engine::SceneObject& follower;
    int currentIndex;
    bool settled = false;
};

}  // namespace game
