/*
 * Runs the tutorial's steps one after another on the spawned train. Awake prepares all steps, and
 * the train's spawn starts the first. A step reports its end through OnStateFinish, which leads to
 * a pause without input and then to the next step. currentStateIndex and betweenSteps together say
 * which step may run and whether its finish still counts.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/DeferredFunctions.h"
#include "game/level/LevelTransition.h"
#include "game/level/TrainSpawner.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/tutorial/FinishTutorial.h"
#include "game/tutorial/LearnDragging.h"
#include "game/tutorial/LearnPassengerSystem.h"
#include "game/tutorial/LearnStopTimer.h"
#include "game/tutorial/LearnStopping.h"
#include "game/tutorial/TutorialUI.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

// The order here is the order of play, and the interface's texts and circles are advanced in step
// with it.
TutorialManager::TutorialManager()
    : stateOrder{std::make_unique<LearnStopping>(), std::make_unique<LearnStopTimer>(),
                 std::make_unique<LearnDragging>(), std::make_unique<LearnPassengerSystem>(),
                 std::make_unique<FinishTutorial>()} {}

// Defined here because the header only forward-declares TutorialState, and destroying the
// unique_ptrs needs the full type.
TutorialManager::~TutorialManager() = default;

Vehicle* TutorialManager::GetVehicle() const {
    return vehicle.Get();
}

TutorialState* TutorialManager::CurrentState() const {
    // The index is -1 until a train spawns, so no step runs before that.
    if (currentStateIndex < 0 || currentStateIndex >= kStepCount) return nullptr;
    return stateOrder[static_cast<size_t>(currentStateIndex)].get();
}

void TutorialManager::Awake() {
    Singleton::Awake();
    if (TrainSpawner* spawner = VehicleSpawner.Get())
        spawner->OnSpawn.Subscribe(*this, [this](Vehicle* v) { VehicleSpawned(v); });
    for (auto& state : stateOrder) state->Prepare(*this);
}

// The tutorial counts as played as soon as it starts.
void TutorialManager::Start() {
    if (TutorialUI* ui = UI.Get()) ui->OnSkipButtonDown.Subscribe(*this, [this] { Skip(); });
    TimedModeLevelSave::SetHasPlayedTutorial(true);
}

void TutorialManager::Update() {
    if (TutorialState* state = CurrentState(); state && !betweenSteps) state->FrameStep();
}

void TutorialManager::FixedUpdate() {
    if (TutorialState* state = CurrentState(); state && !betweenSteps) state->PhysicsStep();
}

void TutorialManager::VehicleSpawned(Vehicle* spawned) {
    if (!spawned) return;
    vehicle = spawned;
    inputHandler = spawned->Object().GetComponent<VehicleInputHandler>();
    currentStateIndex = 0;
    // This also cancels a pause still running from an earlier train: its continuation sees false
    // and returns.
    betweenSteps = false;
    StartCurrentState();
}

void TutorialManager::StartCurrentState() {
    TutorialState* state = CurrentState();
    if (!state) return;
    state->OnStateFinish.Clear();
    // Subscribed before Begin, because a step may finish inside it, as FinishTutorial does when
    // the carriage is already full.
    state->OnStateFinish.Subscribe(*this, [this, state] { CurrentStateFinished(*state); });
    state->Begin(*this);
}

// A step that is no longer current may still hear its event (a connector reused by
// the pool): its finish is ignored. The continuation checks the manager and the
// train still exist, since a skip may unload the scene meanwhile.
void TutorialManager::CurrentStateFinished(TutorialState& finished) {
    if (&finished != CurrentState() || betweenSteps) return;
    finished.OnStateFinish.Clear();
    // After the last step, index 4 of 5, the index stays put and the train keeps its input.
    if (currentStateIndex >= kStepCount - 1) return;
    if (VehicleInputHandler* input = inputHandler.Get()) input->SetActive(false);
    betweenSteps = true;
    engine::ObjectRef<TutorialManager> self = *this;
    DeferredFunctions::WaitFor(kPauseBetweenSteps, [self] {
        TutorialManager* manager = self.Get();
        if (!manager || !manager->betweenSteps) return;
        if (VehicleInputHandler* input = manager->inputHandler.Get()) input->SetActive(true);
        // Cleared before the next step starts; otherwise a finish raised inside its Begin would be
        // ignored as coming during the pause.
        manager->betweenSteps = false;
        ++manager->currentStateIndex;
        manager->StartCurrentState();
    });
}

void TutorialManager::Skip() {
    LevelTransition::LoadNextLevel();
}

}  // namespace game
