/*
 * Runs tweens and groups of tweens from one shared vector of reusable slots, which handles address
 * by index and generation. Tweens makes the slots, Tween's methods change them, and Update moves
 * each root on by its clock's delta, so the frame's times must be set before it. Evaluate then
 * works out values from the time since the start, passing a group's time down to its children.
 * Callbacks may make or kill tweens meanwhile, so slots are looked up again after many of them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Child {
    uint32_t index;
    float start;
};

struct Slot {
    // Goes up by one each time the slot is taken, so handles to its earlier tweens no longer
    // match. The first use gets 1, and a default handle's 0 matches nothing.
    uint32_t generation = 0;
    bool used = false;
    bool group = false;
    bool parallel = false;
    bool started = false;
    bool completed = false;
    ObjectId owner;
    // The group's slot, or -1 for a root. Update advances roots only; a child gets its time from
    // its group, so its own clock is not read.
    int parent = -1;
    int64_t bornFrame = 0;
    float delay = 0;
    // One round, without the delay. For a group it follows `cursor`.
    float duration = 0;
    float elapsed = 0;
    int loops = 1;
    int round = 0;
    Ease ease = Ease::Linear;
    TweenClock clock = TweenClock::Game;
    int count = 0;
    float from[4] = {};
    float to[4] = {};
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    std::function<void()> done;
    std::vector<Child> children;
    float cursor = 0;     // where the next appended child starts
    float lastStart = 0;  // where the child added last started
};

struct State {
    State() { slots.reserve(64); }
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

State& S() {
    static State state;
    return state;
}

Slot* Live(uint32_t index, uint32_t generation) {
    auto& slots = S().slots;
    if (index >= slots.size() || !slots[index].used || slots[index].generation != generation)
        return nullptr;
    return &slots[index];
}

// The whole length, delay and every round included; a tween looping forever counts
// one round.
float Total(const Slot& s) {
    return s.delay + s.duration * static_cast<float>(std::max(s.loops, 1));
}

uint32_t NewSlot(const EngineObject& owner) {
    State& st = S();
    uint32_t index;
    if (!st.freeSlots.empty()) {
        index = st.freeSlots.back();
        st.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(st.slots.size());
        st.slots.emplace_back();
    }
    Slot& s = st.slots[index];
    uint32_t generation = s.generation + 1;
    // The children's storage is carried over the reset, so a group in a reused slot can fill it
    // without allocating.
    std::vector<Child> children = std::move(s.children);
    children.clear();
    s = Slot{};
    s.generation = generation;
    s.children = std::move(children);
    s.used = true;
    s.owner = owner.Id();
    s.bornFrame = Time::FrameCount();
    return index;
}

void Free(uint32_t index) {
    Slot& s = S().slots[index];
    // Stops a slot from entering the free list twice, which would hand it to two tweens.
    if (!s.used) return;
    s.used = false;
    s.get = {};
    s.set = {};
    s.done = {};
    for (const Child& c : s.children) Free(c.index);
    S().freeSlots.push_back(index);
}

// Sets the tween to `time` since its start (delay included), starting children and
// calling their completions as they are passed.
void Evaluate(uint32_t index, float time) {
    Slot* s = &S().slots[index];
    // The callbacks may refer to the owner, so none of them runs once it is gone.
    if (!EngineObject::Find(s->owner)) return;
    float local = time - s->delay;
    if (local < 0) return;
    if (!s->started) {
        s->started = true;
        // The start value is read when the delay has passed, not when the tween is made, so a step
        // in a sequence sets out from where the one before it left the object.
        if (s->get) s->get(s->from);
        // The getter may have made tweens and so moved the slots in memory.
        s = &S().slots[index];
    }
    float period = s->duration;
    int round = period > 0 ? static_cast<int>(local / period) : 0;
    float t = period > 0 ? std::fmod(local, period) : 0;
    bool forever = s->loops < 0;
    // Past the last round the time is held at that round's end. With 3 rounds of 2 s, a time of 6
    // s gives round 3 and t = 0, which would jump back to the start; it becomes round 2 and t = 2.
    if (!forever && round >= s->loops) {
        round = s->loops - 1;
        t = period;
    }
    if (round != s->round && s->group) {
        // A new round plays every child again from its start.
        s->round = round;
        for (const Child& c : s->children) {
            Slot& child = S().slots[c.index];
            child.started = child.completed = false;
        }
    }
    s->round = round;
    if (!s->group) {
        // A tween of no length goes straight to its final value.
        float u = period > 0 ? t / period : 1;
        float e = Easing::Apply(s->ease, u);
        float v[4];
        for (int i = 0; i < s->count; ++i) v[i] = s->from[i] + (s->to[i] - s->from[i]) * e;
        s->set(v);
        return;
    }
    for (size_t k = 0; k < S().slots[index].children.size(); ++k) {
        Child c = S().slots[index].children[k];
        float childTime = t - c.start;
        if (childTime < 0) continue;
        float childTotal = Total(S().slots[c.index]);
        // A child past its end is still set to its final value each frame. Children run in the
        // order added, so where two drive the same property, the later one wins once it has
        // started.
        Evaluate(c.index, std::min(childTime, childTotal));
        Slot& child = S().slots[c.index];
        if (childTime >= childTotal && !child.completed) {
            child.completed = true;
            // Calls a copy, as the callback may kill this tween or move the slots while it runs.
            // The original stays for the next round.
            if (child.done) std::function<void()>(child.done)();
        }
    }
}

// A child ended by itself leaves its group first, so the group never drives the slot
// once another tween takes it.
void Detach(uint32_t index) {
    int parent = S().slots[index].parent;
    if (parent < 0) return;
    std::erase_if(S().slots[parent].children, [index](const Child& c) { return c.index == index; });
    S().slots[index].parent = -1;
}

bool Finished(const Slot& s) {
    return s.loops >= 0 && s.elapsed >= Total(s);
}

// The slot is freed before the completion runs, so the handle already reads as ended there and the
// callback may reuse the slot. The function is moved out first because Free clears it.
void Finish(uint32_t index) {
    std::function<void()> done = std::move(S().slots[index].done);
    Free(index);
    if (done) done();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (Slot* s = Live(index, generation)) s->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (Slot* s = Live(index, generation)) s->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetClock(TweenClock clock) {
    if (Slot* s = Live(index, generation)) s->clock = clock;
    return *this;
}
Tween& Tween::SetLoops(int loops) {
    if (Slot* s = Live(index, generation)) s->loops = loops == 0 ? 1 : std::max(loops, -1);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> done) {
    if (Slot* s = Live(index, generation)) s->done = std::move(done);
    return *this;
}

Tween& Tween::Append(Tween child) {
    Slot* s = Live(index, generation);
    Slot* c = Live(child.index, child.generation);
    // A child can have one group only, and a group cannot hold itself; such calls change nothing.
    if (!s || !c || !s->group || c->parent >= 0 || child.index == index) return *this;
    float start = s->parallel ? 0 : s->cursor;
    // The child's length is taken now, so a later change to its delay or loops would not move what
    // follows it.
    float end = start + Total(*c);
    c->parent = static_cast<int>(index);
    s = &S().slots[index];
    s->children.push_back({child.index, start});
    s->lastStart = start;
    s->cursor = std::max(s->cursor, end);
    s->duration = s->cursor;
    return *this;
}

// Example: after appending 1 s and 2 s, a joined 4 s child starts at 1 and ends at 5, so the next
// appended child starts at 5.
Tween& Tween::Join(Tween child) {
    Slot* s = Live(index, generation);
    Slot* c = Live(child.index, child.generation);
    if (!s || !c || !s->group || c->parent >= 0 || child.index == index) return *this;
    float start = s->lastStart;
    float end = start + Total(*c);
    c->parent = static_cast<int>(index);
    s->children.push_back({child.index, start});
    s->cursor = std::max(s->cursor, end);
    s->duration = s->cursor;
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (Slot* s = Live(index, generation); s && s->group) {
        s->cursor += std::max(0.0f, seconds);
        // A child joined after an interval starts at the interval's end.
        s->lastStart = s->cursor;
        s->duration = s->cursor;
    }
    return *this;
}

bool Tween::IsRunning() const {
    return Live(index, generation) != nullptr;
}

void Tween::Kill() {
    if (!Live(index, generation)) return;
    Detach(index);
    Free(index);
}

void Tween::Complete() {
    Slot* s = Live(index, generation);
    if (!s) return;
    // A tween that loops forever has no end to jump to, so it stops where it is, and its
    // completion still runs.
    if (s->loops >= 0 && EngineObject::Find(s->owner)) {
        s->elapsed = Total(*s);
        Evaluate(index, s->elapsed);
    }
    // The group keeps its length and the other children their starts.
    Detach(index);
    Finish(index);
}

// `count` is at most 4, the size of the slot's arrays. When there is a getter, it replaces `from`
// at the start.
Tween Tweens::Add(const EngineObject& owner, int count, const float* from, const float* to,
                  float seconds, std::function<void(float*)> get,
                  std::function<void(const float*)> set) {
    uint32_t index = NewSlot(owner);
    Slot& s = S().slots[index];
    s.duration = std::max(0.0f, seconds);
    s.count = count;
    std::copy(from, from + count, s.from);
    std::copy(to, to + count, s.to);
    s.get = std::move(get);
    s.set = std::move(set);
    return {index, s.generation};
}

// Both lambdas hold the object by reference, so it must keep its address while the tween runs.
Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return To<Vec3>(
        object, [&object] { return object.transform.LocalPosition(); }, to, seconds,
        [&object](Vec3 p) { object.transform.SetLocalPosition(p); });
}

Tween Tweens::Sequence(const EngineObject& owner) {
    uint32_t index = NewSlot(owner);
    S().slots[index].group = true;
    return {index, S().slots[index].generation};
}

Tween Tweens::Parallel(const EngineObject& owner) {
    Tween group = Sequence(owner);
    S().slots[group.index].parallel = true;
    return group;
}

void Tweens::KillAll(const EngineObject& owner) {
    auto& slots = S().slots;
    // Freeing a group frees its children too, whoever owns them, so only roots are matched.
    for (uint32_t i = 0; i < slots.size(); ++i)
        if (slots[i].used && slots[i].parent < 0 && slots[i].owner == owner.Id()) Free(i);
}

size_t Tweens::RunningCount() {
    size_t count = 0;
    for (const Slot& s : S().slots) count += s.used && s.parent < 0;
    return count;
}

// Tweens made during this frame wait for the next, so one made by a completion
// does not run twice as far.
void Tweens::Update() {
    int64_t frame = Time::FrameCount();
    std::vector<Slot>& slots = S().slots;  // may grow meanwhile: each slot is found again
    for (uint32_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        if (!s.used || s.parent >= 0 || s.bornFrame == frame) continue;
        if (!EngineObject::Find(s.owner)) {
            Free(i);
            continue;
        }
        // Kept to tell whether the slot still holds this tween after Evaluate, whose callbacks may
        // have killed it and let another take its place.
        uint32_t generation = s.generation;
        s.elapsed += s.clock == TweenClock::Game ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        Evaluate(i, s.elapsed);
        if (Slot* now = Live(i, generation); now && Finished(*now)) Finish(i);
    }
}

void Tweens::Reset() {
    S() = State{};
}

}  // namespace engine
