/*
 * Shapes a connector track: it checks the counts, makes sure the object has a spline and a track,
 * writes the key points and has the track sample itself again. A later build reuses both
 * components.
 */
#include "game/track/PathConstructor.h"

#include "engine/curve/BezierSpline.h"
#include "engine/log/Log.h"
#include "game/track/OptimizedPath.h"

namespace game {

namespace {

template <class T>
T& GetOrAdd(engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found ? *found : object.AddComponent<T>();
}

}  // namespace

OptimizedPath* PathConstructor::Create(std::span<const engine::Vec2> points,
                                       std::span<const engine::Vec2> handlePos,
                                       float divisionSize) {
    // Three points need four handles. Adding 2 here, not subtracting it opposite, keeps the
    // unsigned sizes from wrapping when there are no points.
    if (points.size() * 2 != handlePos.size() + 2) {
        engine::Log::Error("Array Size for Handle is incorrect");
        return nullptr;
    }
    // The spline first, so the track finds it when it wakes.
    if (!spline) spline = &GetOrAdd<engine::BezierSpline>(object);
    if (!track) track = &GetOrAdd<OptimizedPath>(object);
    size_t handle = 0;
    auto& keys = spline->keyPoints;
    // Only key points the spline already holds are written. With three, handle 0 goes to the
    // first, 1 and 2 to the middle, 3 to the last.
    for (size_t k = 0; k < keys.size() && k < points.size(); ++k) {
        keys[k].position = points[k];
        if (k > 0 && handle < handlePos.size()) keys[k].leftHandle = handlePos[handle++];
        if (k + 1 < keys.size() && handle < handlePos.size())
            keys[k].rightHandle = handlePos[handle++];
    }
    track->DivisionSize = divisionSize;
    track->UpdatePath();
    return track;
}

}  // namespace game
