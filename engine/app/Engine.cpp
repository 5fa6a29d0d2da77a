/*
 * Drives one frame through the engine's static services and puts them back to their starting
 * state. The services are shared by the whole process, so construction and destruction run the
 * same reset, and a second Engine alive at once would wipe the first one's run. Frame passes
 * control from service to service in a fixed order, where later calls use the time and input that
 * earlier ones set up.
 */
#include "engine/app/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Rumble.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/pool/Pool.h"
#include "engine/random/LookRandom.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine() {
    ResetServices();
}

Engine::~Engine() {
    ResetServices();
}

void Engine::ResetServices() {
    SceneManager::Reset();  // runs the destroy hooks while the rest still works
    Audio::Reset();
    Routines::Reset();
    Pool::Reset();
    Physics2D::Reset();
    Lifecycle::Reset();
    Time::Reset();
    Log::Reset();
    Random::Seed(1);
    LookRandom::Seed(7);
    // Both events are function statics that outlive an Engine; uncleared, they would carry one
    // run's listeners into the next.
    OnFixedStepEnd().Clear();
    OnReadInput().Clear();
    Input::Reset();
    Rumble::Reset();
    Gamepad::Reset();
    MainThread::Reset();
    Application::Reset();
    Tweens::Reset();
    UiSystem::Reset();
    RenderSystem::SetScreenPass(&UiSystem::Draw);
}

Event<>& Engine::OnReadInput() {
    static Event<> event;
    return event;
}

Event<>& Engine::OnFixedStepEnd() {
    static Event<> event;
    return event;
}

void Engine::Frame(double unscaledDelta, const std::function<void()>& draw) {
    SceneManager::BeginFrame();
    Time::BeginFrame(unscaledDelta);
    MainThread::RunPending();
    OnReadInput().Raise();
    Input::BeginFrame();
    Gamepad::BeginFrame(Time::UnscaledDeltaTime());
    // A focus change reaches the hooks here, inside the frame, not when the host queues it.
    if (std::optional<bool> focused = Input::FocusChangedThisFrame())
        Lifecycle::SendApplicationFocus(*focused);
    UiSystem::HandlePointer();
    // With 1/60 s frames at normal speed, the first frame runs no step (0.0167 < 0.02); the second
    // runs one and carries 0.0133 over.
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedUpdate();
        Physics2D::Step(Time::FixedDeltaTime());
        Time::EndFixedStep();
        OnFixedStepEnd().Raise();
    }
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    Tweens::Update();
    Routines::ResumeFrame();
    Lifecycle::RunLateUpdate();
    Audio::Update(unscaledDelta);
    // An empty function is the default, and calling one would throw.
    if (draw) draw();
    Routines::ResumeEndOfFrame();
    Lifecycle::FlushDestroyed();
}

void Engine::SendApplicationPause(bool paused) {
    Lifecycle::SendApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    Lifecycle::SendApplicationFocus(focused);
}

}  // namespace engine
