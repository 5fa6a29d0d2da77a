/*
 * Advances one named state at a time and writes its values into the object through bound setters.
 * Update drives it: a waiting trigger is tried first, then time moves on, and Apply writes the
 * values or End finishes the state and may start the next. Play is the way into a state; it
 * rebuilds the lists that match tracks to bindings and the list of shown pictures. Those lists run
 * parallel to the playing state's tracks, and Apply indexes them without checking, so they must be
 * rebuilt whenever the state or the bindings change.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

// The playing state points into the controller, so it is cleared when the controller is replaced.
// Bindings and waiting triggers carry over to the new one.
void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    state = nullptr;
    if (controller && !controller->initial.empty()) Play(controller->initial);
}

// Binding may come after Play: the tracks are matched again, and the setter gets its first value
// at the next Apply. If a property is bound twice the same way, the first binding wins.
void Animator::Bind(std::string property, std::function<void(const float*)> set) {
    bindings.push_back({std::move(property), std::move(set), {}});
    if (state) FindBindings();
}

void Animator::BindFrames(std::string property, std::function<void(const std::string&)> show) {
    bindings.push_back({std::move(property), {}, std::move(show)});
    if (state) FindBindings();
}

// Playing the current state again restarts it. A refused name leaves the playing state untouched.
void Animator::Play(const std::string& name) {
    if (!controller) {
        current = name;
        return;
    }
    const AnimationState* found = controller->Find(name);
    if (!found) {
        Log::Warning("Animator on " + Object().Name() + ": no state \"" + name + "\" in " +
                     controller->name);
        return;
    }
    state = found;
    current = name;
    time = 0;
    ended = false;
    // -1 matches no picture, so the first Apply shows one even if the previous state ended on the
    // same index.
    shownFrames.assign(state->frameTracks.size(), -1);
    // Must come before Apply, which looks up a binding for every track of the new state.
    FindBindings();
    Apply();
}

// A trigger is held at most once, so taking it once clears it however often it was set.
void Animator::SetTrigger(const std::string& trigger) {
    if (!TriggerSet(trigger)) triggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(triggers, trigger);
}

bool Animator::TriggerSet(const std::string& trigger) const {
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
}

// The flag picks the kind of binding, so one property name can have both a value setter and a
// picture setter without a mix-up.
int Animator::Find(const std::string& property, bool frames) const {
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        if (b.property == property &&
            (frames ? static_cast<bool>(b.show) : static_cast<bool>(b.set)))
            return static_cast<int>(i);
    }
    return -1;
}

void Animator::FindBindings() {
    trackBindings.clear();
    for (const AnimationTrack& track : state->tracks)
        trackBindings.push_back(Find(track.property, false));
    frameBindings.clear();
    for (const FrameTrack& track : state->frameTracks)
        frameBindings.push_back(Find(track.property, true));
}

// The order of the transitions decides, not the order in which triggers were set. Only the trigger
// taken is erased; others wait for a later Update.
bool Animator::TakeTrigger() {
    for (const AnimationTransition& t : controller->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        auto found = std::find(triggers.begin(), triggers.end(), t.trigger);
        if (found == triggers.end()) continue;
        triggers.erase(found);
        Play(t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (!controller || !state) return;
    // Tried before the ended check, so a finished state can still be left by a trigger. Play has
    // already applied the new state at time 0, so this frame adds no time to it.
    if (!triggers.empty() && TakeTrigger()) return;  // most frames have none to take
    if (ended) return;
    time += Clock == TweenClock::Real ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (time < state->duration) {
        Apply();
        return;
    }
    // The remainder is kept, so a loop of 2 s reaching 2.3 s goes on from 0.3 s. A loop without
    // length goes to End instead, as fmod by zero gives no number.
    if (state->loop && state->duration > 0) {
        time = std::fmod(time, state->duration);
        Apply();
        return;
    }
    End();
}

// Apart from Update, so that its many calls on animators with nothing to do stay cheap.
void Animator::End() {
    // Time is set back to the exact duration, so the final values do not depend on how far the
    // frame overshot.
    time = state->duration;
    Apply();
    ended = true;
    // A still pose (no length, nothing after it) holds; it does not end.
    if (state->duration <= 0 && state->next.empty()) return;
    std::string name = state->name;  // a handler may play another state
    OnStateEnded.Raise(name);
    // If a handler has moved to another state, that choice stands. The next state starts at 0; the
    // overshoot is not carried over.
    if (current == name && !state->next.empty()) Play(state->next);
}

// Each track eased between the keys around the state's time; pictures shown only
// when they change.
void Animator::Apply() {
    for (size_t t = 0; t < state->tracks.size(); ++t) {
        const AnimationTrack& track = state->tracks[t];
        if (trackBindings[t] < 0 || track.keys.empty()) continue;
        // After the loop, b is the first key at or after the time and a the last one before it.
        // With keys at 0, 1 and 2 and time 1.5, a is at 1, b at 2 and the fraction is 0.5. Before
        // the first key or past the last, both are the same key, the span is 0 and its value is
        // held.
        const AnimationKey* a = &track.keys.front();
        const AnimationKey* b = a;
        for (const AnimationKey& k : track.keys) {
            b = &k;
            if (k.time >= time) break;
            a = &k;
        }
        float span = b->time - a->time;
        float e = span > 0 ? Easing::Apply(track.ease, (time - a->time) / span) : 1;
        // Only the first track.count floats are filled; a setter must not read further.
        float v[4];
        for (int i = 0; i < track.count; ++i) v[i] = a->value[i] + (b->value[i] - a->value[i]) * e;
        bindings[static_cast<size_t>(trackBindings[t])].set(v);
    }
    for (size_t i = 0; i < state->frameTracks.size(); ++i) {
        const FrameTrack& track = state->frameTracks[i];
        if (frameBindings[i] < 0 || track.frames.empty()) continue;
        int count = static_cast<int>(track.frames.size());
        // Four pictures over 2 s change every 0.5 s. At the very end the division gives 4, which
        // the minimum brings back to the last index, 3. A state without length shows its last
        // picture.
        int frame = state->duration > 0
                        ? std::min(count - 1, static_cast<int>(time / state->duration *
                                                               static_cast<float>(count)))
                        : count - 1;
        if (frame == shownFrames[i]) continue;
        shownFrames[i] = frame;
        bindings[static_cast<size_t>(frameBindings[i])].show(track.frames[frame]);
    }
}

}  // namespace engine
