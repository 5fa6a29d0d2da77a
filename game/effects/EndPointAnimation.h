#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/track/Direction.h"

namespace game {

// One indicator of a kind at each end of a track: a vehicle going Forward is
// answered by the left end's, one going Backward by the right end's.
template <class T>
class EndPointAnimation {
public:
    EndPointAnimation(T* left, T* right) : left(left), right(right) {}
    T* Select(Direction direction) const {
        return (direction == Direction::Forward ? left : right).Get();
    }
    T* Left() const { return left.Get(); }
    T* Right() const { return right.Get(); }

private:
    engine::ObjectRef<T> left;
    engine::ObjectRef<T> right;
};

}  // namespace game
