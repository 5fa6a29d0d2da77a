#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/EngineObject.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

// How a tweened value is spread over up to four floats.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
    static constexpr int kCount = 1;
    static void Pack(float v, float* out) { out[0] = v; }
    static float Unpack(const float* in) { return in[0]; }
};
template <>
struct TweenValue<Vec2> {
    static constexpr int kCount = 2;
    static void Pack(Vec2 v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vec2 Unpack(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValue<Vec3> {
    static constexpr int kCount = 3;
    static void Pack(Vec3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vec3 Unpack(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValue<Rgba> {
    static constexpr int kCount = 4;
    static void Pack(Rgba v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Rgba Unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// Runs every tween once a frame, after Update. Each tween belongs to an owner (a
// scene object or component): when the owner is destroyed its tweens end with it,
// silently, so a setter never reaches a dead object.
class Tweens {
public:
    // From `from` to `to` over `seconds`, handing each frame's value to `set`.
    template <class T>
    static Tween To(const EngineObject& owner, T from, T to, float seconds,
                    std::function<void(T)> set) {
        float a[4], b[4];
        TweenValue<T>::Pack(from, a);
        TweenValue<T>::Pack(to, b);
        return Add(owner, TweenValue<T>::kCount, a, b, seconds, {},
                   [set = std::move(set)](const float* v) { set(TweenValue<T>::Unpack(v)); });
    }
    // From whatever `get` reads when the tween starts (after its delay) to `to`.
    template <class T>
    static Tween To(const EngineObject& owner, std::function<T()> get, T to, float seconds,
                    std::function<void(T)> set) {
        float a[4] = {}, b[4];
        TweenValue<T>::Pack(to, b);
        return Add(
            owner, TweenValue<T>::kCount, a, b, seconds,
            [get = std::move(get)](float* out) { TweenValue<T>::Pack(get(), out); },
            [set = std::move(set)](const float* v) { set(TweenValue<T>::Unpack(v)); });
    }
    // The object's local position, from where it is when the tween starts.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);

    static Tween Sequence(const EngineObject& owner);
    static Tween Parallel(const EngineObject& owner);
    static void KillAll(const EngineObject& owner);
    static size_t RunningCount();

    // The engine's frame loop drives these.
    static void Update();
    static void Reset();

private:
    friend class Tween;
    static Tween Add(const EngineObject& owner, int count, const float* from, const float* to,
                     float seconds, std::function<void(float*)> get,
                     std::function<void(const float*)> set);
};

}  // namespace engine
