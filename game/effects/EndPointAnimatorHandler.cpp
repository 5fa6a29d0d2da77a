/*
 * Places the indicators at both ends of a track and plays the one that answers a vehicle's
 * direction. Start spawns a copy of each template per end and keeps the hover, correct and arrow
 * copies in pairs. Events from the track's EndPointAnimator then drive hover and arrows, while the
 * correct pair is played by direct call. Every play or stop picks its end through the pair's
 * Select.
 */
#include "game/effects/EndPointAnimatorHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/routes/EndPointAnimator.h"
#include "game/track/PathEndPoints.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// A missing template, missing end points or a failed spawn gives null, which the pairs accept, so
// a track may go without any kind of indicator. Forward means the left end here, matching Select.
template <class T>
T* EndPointAnimatorHandler::CreateInstance(EndPointAnimatorHandler& handler,
                                           const engine::Template<T>* main, Direction direction) {
    if (!main || !handler.endPoints) return nullptr;
    T* copy = SpawnManager::Spawn(*main, &handler.Object());
    if (!copy) return nullptr;
    engine::Vec3 at = direction == Direction::Forward ? handler.endPoints->LeftPosition()
                                                      : handler.endPoints->RightPosition();
    // A scene object has its own transform, while a component reaches one through its object. The
    // choice must be made at compile time, as only one branch compiles for a given type.
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        copy->transform.SetPosition(at);
    else
        copy->Object().transform.SetPosition(at);
    return copy;
}

void EndPointAnimatorHandler::Start() {
    endPoints = Object().GetComponent<PathEndPoints>();
    myColorType = Object().GetComponent<GameColorType>();
    // Without end points there is nowhere to place anything: the pairs stay empty, and each later
    // play or stop finds that and does nothing.
    if (!endPoints) {
        GameDebug::ShowComponentNotFoundError<PathEndPoints>(this);
        return;
    }
    // The idle copies are not kept, since nothing here plays or stops them later.
    CreateInstance(*this, ExitIdleTemplate, Direction::Forward);
    CreateInstance(*this, ExitIdleTemplate, Direction::Backward);
    hover.emplace(CreateInstance(*this, ExitHoverTemplate, Direction::Forward),
                  CreateInstance(*this, ExitHoverTemplate, Direction::Backward));
    correct.emplace(CreateInstance(*this, ExitCorrectTemplate, Direction::Forward),
                    CreateInstance(*this, ExitCorrectTemplate, Direction::Backward));
    incomingArrow.emplace(CreateInstance(*this, IncomingArrowTemplate, Direction::Forward),
                          CreateInstance(*this, IncomingArrowTemplate, Direction::Backward));
    // Each arrow is turned once for its own end, as the end points do not change sides between
    // plays.
    if (IncomingArrow* left = incomingArrow->Left())
        left->SetRotation(*endPoints, Direction::Forward);
    if (IncomingArrow* right = incomingArrow->Right())
        right->SetRotation(*endPoints, Direction::Backward);
    // Without this component the indicators are still spawned, but no event lights the hover or
    // the arrows.
    if (auto* state = Object().GetComponent<EndPointAnimator>()) {
        state->OnHover.Subscribe(*this, [this](Vehicle* v, bool play) {
            if (!v) return;
            play ? PlayHover(*v) : StopHover(*v);
        });
        state->OnIncomingArrow.Subscribe(*this, [this](Vehicle* v, bool play) {
            if (!v) return;
            play ? PlayIncomingArrow(*v) : StopIncomingArrow(*v);
        });
    }
}

Path* EndPointAnimatorHandler::GetPath() const {
    return endPoints ? endPoints->GetPath() : nullptr;
}

// A vehicle without a colour lights no glow, but its stop still ends one.
void EndPointAnimatorHandler::PlayHover(Vehicle& vehicle) {
    auto* color = vehicle.Object().GetComponent<GameColorType>();
    ExitHover* end = hover ? hover->Select(vehicle.MovementDirection()) : nullptr;
    // Checked before Play, so a glow is never started without a colour to give it.
    if (!color || !end) return;
    end->Play();
    end->SetColor(color->MyColorType());
}

// The end is chosen from the direction at the time of the call, so a stop reaches the indicator
// that was played only while the vehicle keeps its direction. The arrow and correct pairs follow
// the same rule.
void EndPointAnimatorHandler::StopHover(Vehicle& vehicle) {
    if (ExitHover* end = hover ? hover->Select(vehicle.MovementDirection()) : nullptr) end->Stop();
}

void EndPointAnimatorHandler::PlayIncomingArrow(Vehicle& vehicle) {
    if (IncomingArrow* end =
            incomingArrow ? incomingArrow->Select(vehicle.MovementDirection()) : nullptr)
        end->Play(vehicle);
}

void EndPointAnimatorHandler::StopIncomingArrow(Vehicle& vehicle) {
    if (IncomingArrow* end =
            incomingArrow ? incomingArrow->Select(vehicle.MovementDirection()) : nullptr)
        end->Stop(vehicle);
}

// Start ties no event to this or to StopCorrect; before Start has filled the pair, both do
// nothing.
void EndPointAnimatorHandler::PlayCorrect(Vehicle& vehicle) {
    if (ExitCorrect* end = correct ? correct->Select(vehicle.MovementDirection()) : nullptr)
        end->Play(vehicle);
}

void EndPointAnimatorHandler::StopCorrect(Vehicle& vehicle) {
    if (ExitCorrect* end = correct ? correct->Select(vehicle.MovementDirection()) : nullptr)
        end->Stop(vehicle);
}

}  // namespace game
