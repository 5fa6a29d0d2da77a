#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"

namespace engine {

// A state machine of named animation states. The game plays a state or sets a
// trigger; each state eases bound properties of the object from key to key, or steps
// through pictures, and says when it has ended. Properties are bound by whoever
// builds the object (the interface builder binds alpha, scale, offset, colour, fill
// and art). Without a controller it only remembers the state's name.
class Animator : public Component {
public:
    TweenClock Clock = TweenClock::Game;
    // Raised once each time a state reaches its end; neither a loop nor a still pose
    // (no duration, no next state) ends.
    Event<const std::string&> OnStateEnded;

    // Plays the controller's initial state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }
    void Bind(std::string property, std::function<void(const float*)> set);
    void BindFrames(std::string property, std::function<void(const std::string&)> show);

    // From its start; an unknown state is refused with a warning.
    void Play(const std::string& state);
    // Stays set until a transition from the playing state takes it.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool TriggerSet(const std::string& trigger) const;
    const std::string& CurrentState() const { return current; }
    float StateTime() const { return time; }

    void Update() override;

private:
    struct Binding {
        std::string property;
        std::function<void(const float*)> set;
        std::function<void(const std::string&)> show;
    };
    void Apply();
    void End();
    int Find(const std::string& property, bool frames) const;
    // Which binding each track of the playing state sets, or -1.
    void FindBindings();
    bool TakeTrigger();

    std::shared_ptr<const AnimatorController> controller;
    const AnimationState* state = nullptr;
    std::string current;
    float time = 0;
    bool ended = false;
    std::vector<Binding> bindings;
    std::vector<int> trackBindings;
    std::vector<int> frameBindings;
    std::vector<std::string> triggers;
    std::vector<int> shownFrames;
};

}  // namespace engine
