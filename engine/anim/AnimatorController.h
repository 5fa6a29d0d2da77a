#pragma once

#include <string>
#include <vector>

#include "engine/tween/Easing.h"

namespace engine {

// A value of up to four floats at a time of a state.
struct AnimationKey {
    float time = 0;
    float value[4] = {};
};

// One property of the animated object eased from key to key.
struct AnimationTrack {
    std::string property;
    int count = 1;
    Ease ease = Ease::Linear;
    std::vector<AnimationKey> keys;  // in time order
};

// Pictures shown one after another, spread evenly over the state.
struct FrameTrack {
    std::string property;
    std::vector<std::string> frames;
};

struct AnimationState {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::string next;  // played when this one ends; none: it holds its last values
    std::vector<AnimationTrack> tracks;
    std::vector<FrameTrack> frameTracks;
};

// A trigger set while `from` plays (empty: any state) plays `to`.
struct AnimationTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// Named states and the triggers between them, as read from assets/ui/animations.json.
struct AnimatorController {
    std::string name;
    std::string initial;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;

    const AnimationState* Find(const std::string& state) const {
        for (const AnimationState& s : states)
            if (s.name == state) return &s;
        return nullptr;
    }
};

}  // namespace engine
