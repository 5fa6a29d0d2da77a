#pragma once

#include "engine/scene/Event.h"
#include "game/track/Direction.h"

namespace game {

class Path;

// What a path queue steers: something on a track, in a direction, at a point index.
class IPathFollower {
public:
    virtual ~IPathFollower() = default;
    virtual Path* CurrentPath() const = 0;
    virtual void SetCurrentPath(Path* path) = 0;
    virtual Direction CurrentDirection() const = 0;
    virtual void SetCurrentDirection(Direction direction) = 0;
    virtual int CurrentPathPointIndex() const = 0;
    virtual engine::Event<>& OnPathCompleted() = 0;
};

}  // namespace game
