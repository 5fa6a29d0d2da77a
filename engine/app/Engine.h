#pragma once

#include <functional>

#include "engine/scene/Event.h"

namespace engine {

// Owns the frame loop. Constructing an Engine gives a fresh run: every engine
// service starts empty, and destroying it destroys every scene and routine, so each
// test can have its own.
//
// Frame order (tests rely on it):
//   1. scene loads asked for since the last frame are carried out
//   2. input: work other threads finished (MainThread), then the events the host
//      queued (and those a script makes due, raised by OnReadInput) become this
//      frame's pointer and key state; the interface takes its pointer events first
//   3. fixed steps, 0.02 s each, as many as the accumulated scaled time holds; in each:
//      FixedUpdate of every started, active component in creation order, then the
//      physics world step, then trigger enter, stay and exit
//   4. Start of every component enabled since the last pass, before its first Update
//      (so a component first steps physics in the frame after its Start)
//   5. Update, in creation order, then tweens
//   6. routines, and the deferred actions that run on them
//   7. LateUpdate, in creation order, then the voices whose clip ended are freed
//   8. draw: the world, then the interface
//   9. end-of-frame routines
//  10. destruction asked for during the frame: OnDisable, then OnDestroy, then gone
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(double unscaledDelta, const std::function<void()>& draw = {});
    // The app goes to the background or comes back (a phone's pause, a desktop quit).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Raised after every physics step, its trigger hooks included.
    static Event<>& OnFixedStepEnd();
    // Raised at the start of each frame, game time already advanced, before the
    // queued pointer events are applied.
    static Event<>& OnReadInput();

private:
    static void ResetServices();
};

}  // namespace engine
