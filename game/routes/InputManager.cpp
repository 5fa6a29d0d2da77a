#include "game/routes/InputManager.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GamePauseManager.h"
#include "game/vehicles/ITappable.h"

namespace game {

void InputManager::Start() {
    GamePauseManager::OnGamePaused().Subscribe(*this, [this] { receiveInput = false; });
    GamePauseManager::OnGameUnpaused().Subscribe(*this, [this] { receiveInput = true; });
    OnTapDown.Subscribe(*this, [this](engine::Vec2) { SendTapDownToNearestVehicle(); });
}

// Every desktop build reads the mouse, and the first touch where there is a touch
// screen: SDL delivers both as the one pointer. A press the interface took, down to
// its release, is no tap: the vehicles' tap, drag and connector all start from one.
void InputManager::Update() {
    if (!receiveInput) return;
    inputPosition = engine::Input::PointerPosition();
    if (engine::UiSystem::PressTaken()) return;
    if (engine::Input::PointerWentDown())
        OnTapDown.Raise(inputPosition);
    else if (engine::Input::PointerWentUp())
        OnTapUp.Raise(inputPosition);
}

engine::Vec3 InputManager::InputWorldPosition() const {
    if (steeredAim) return {steeredAim->x, steeredAim->y, 0};
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    return camera->ScreenToWorld(inputPosition, engine::RenderSystem::ViewSize());
}

bool InputManager::AimHeld() const {
    return steeredAim || engine::Input::PointerHeld();
}

void InputManager::VehicleDragStarted(Vehicle& vehicle) {
    if (OnAnyVehicleDrag.SubscriberCount() > 0)
        OnAnyVehicleDrag.Raise(engine::Input::PointerPosition(), &vehicle);
}

// The touched thing is the one whose collider lies nearest the finger; on a tie the
// first found wins.
void InputManager::SendTapDownToNearestVehicle() {
    engine::Vec2 w = InputWorldPosition().XY();
    std::array<engine::Collider2D*, engine::Physics2D::kMaxQueryHits> hits{};
    int count =
        engine::Physics2D::OverlapCircle(w, vehicleTapRadius, engine::Physics2D::kAllLayers, hits);
    ITappable* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < count; ++i) {
        auto* tappable = hits[i]->Object().GetComponent<ITappable>();
        if (!tappable) continue;
        float d = (engine::Physics2D::ClosestPoint(*hits[i], w) - w).SqrLength();
        if (!nearest || d < best) {
            nearest = tappable;
            best = d;
        }
    }
    if (nearest) nearest->OnTapDown();
}

}  // namespace game
