#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;

using RoutineId = uint64_t;

// Runs routines. Each belongs to a scene object and stops when that object is
// destroyed or deactivated.
class Routines {
public:
    // Runs the routine at once up to its first wait. Returns 0 if it already ended or
    // the owner is inactive (it is then not run at all).
    static RoutineId Start(SceneObject& owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const SceneObject& owner);
    static bool IsRunning(RoutineId id);
    static size_t Count();

    // The engine's frame loop calls these.
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static void Reset();
};

}  // namespace engine
