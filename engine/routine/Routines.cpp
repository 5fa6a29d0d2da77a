/*
 * Keeps the started routines in one list and resumes those whose wait is over, in the order they
 * were started. Start runs a routine to its first wait; after that the two passes of each frame
 * take over, one for end-of-frame waits and one for all others. Ended routines leave empty
 * entries, which a pass removes once its loop is done, so indices hold while routines start and
 * stop one another.
 */
#include "engine/routine/Routines.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Entry {
    RoutineId id;
    Routine::Handle handle;
    ObjectRef<SceneObject> owner;
    bool running = false;
    bool stopRequested = false;
};

struct State {
    std::vector<Entry> entries;
    RoutineId lastId = 0;
    bool holes = false;
};

State& S() {
    static State state;
    return state;
}

// The end-of-frame pass ignores the frame number, so such a wait can end in the frame it began.
// Other waits need a later frame, and a missing condition counts as met.
bool Due(const RoutineWait& w, bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return w.kind == Kind::EndOfFrame;
    if (w.kind == Kind::EndOfFrame || Time::FrameCount() <= w.sinceFrame) return false;
    switch (w.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::GameSeconds:
            return Time::GameTime() >= w.until;
        case Kind::RealSeconds:
            return Time::RealTime() >= w.until;
        case Kind::Until:
            return !w.condition || w.condition();
        case Kind::While:
            return !w.condition || !w.condition();
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

// Frees the coroutine but leaves its entry in place, since a loop over the list may be under way.
void Kill(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
    S().holes = true;
}

// Resumes entry i. Entries may be added meanwhile, so it is found again by index.
void Resume(size_t i) {
    State& s = S();
    s.entries[i].running = true;
    // A copy, because a routine started during the resume can move the list's storage.
    Routine::Handle h = s.entries[i].handle;
    h.resume();
    Entry& e = s.entries[i];
    e.running = false;
    // A finished routine stays suspended at its end, so its frame must be destroyed here.
    if (h.done() || e.stopRequested) Kill(e);
}

void ResumeDue(bool endOfFrame) {
    State& s = S();
    size_t count = s.entries.size();  // routines started now wait for a later pass
    for (size_t i = 0; i < count; ++i) {
        Entry& e = s.entries[i];
        if (!e.handle) continue;
        SceneObject* owner = e.owner.Get();
        // Checked before the wait, so a routine whose owner has gone or is inactive ends even when
        // it is not due.
        if (!owner || !owner->ActiveInHierarchy()) {
            Kill(e);
            continue;
        }
        if (Due(e.handle.promise().wait, endOfFrame)) Resume(i);
    }
    if (s.holes) {
        std::erase_if(s.entries, [](const Entry& e) { return !e.handle; });
        s.holes = false;
    }
}

}  // namespace

RoutineId Routines::Start(SceneObject& owner, Routine routine) {
    if (!owner.ActiveInHierarchy()) {
        Log::Warning("Routine not started: '" + owner.Name() + "' is inactive");
        return 0;
    }
    State& s = S();
    RoutineId id = ++s.lastId;
    // Ownership passes to the list here; on the early return above, the routine's destructor frees
    // it without running it.
    s.entries.push_back({id, routine.Release(), &owner});
    Resume(s.entries.size() - 1);
    return IsRunning(id) ? id : 0;
}

void Routines::Stop(RoutineId id) {
    for (Entry& e : S().entries) {
        if (e.id != id || !e.handle) continue;
        // A coroutine cannot be destroyed while it is executing, so Resume does it once control
        // returns.
        if (e.running)
            e.stopRequested = true;  // a routine stopping itself ends at its next wait
        else
            Kill(e);
    }
}

void Routines::StopAll(const SceneObject& owner) {
    for (Entry& e : S().entries)
        if (e.handle && e.owner.Get() == &owner) Stop(e.id);
}

bool Routines::IsRunning(RoutineId id) {
    // A routine asked to stop counts as ended at once, though Count includes it until it is
    // destroyed.
    for (const Entry& e : S().entries)
        if (e.id == id) return e.handle && !e.stopRequested;
    return false;
}

size_t Routines::Count() {
    return static_cast<size_t>(std::count_if(S().entries.begin(), S().entries.end(),
                                             [](const Entry& e) { return bool(e.handle); }));
}

void Routines::ResumeFrame() {
    ResumeDue(false);
}

void Routines::ResumeEndOfFrame() {
    ResumeDue(true);
}

// Not to be called from inside a routine, as every frame is destroyed. Ids start again from 1.
void Routines::Reset() {
    State& s = S();
    for (Entry& e : s.entries)
        if (e.handle) e.handle.destroy();
    s = State{};
}

}  // namespace engine
