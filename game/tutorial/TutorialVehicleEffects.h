#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"

namespace game {

class DragOnVehicle;
class TapOnVehicle;
class Vehicle;

// The hands that show the tutorial's gestures on the train: a tap, a drag up and a
// drag down. A stopped hand fades out and is removed a moment later.
class TutorialVehicleEffects : public engine::Component {
public:
    static constexpr float kDestroyDelay = 1.0f;
    static constexpr float kFadeOut = 0.5f;

    const engine::Template<TapOnVehicle>* tapTemplate = nullptr;
    const engine::Template<DragOnVehicle>* dragUpTemplate = nullptr;
    const engine::Template<DragOnVehicle>* dragDownTemplate = nullptr;

    TapOnVehicle* TapInstance() const;
    DragOnVehicle* DragUpInstance() const;
    DragOnVehicle* DragDownInstance() const;

    void PlayTapAnimation(Vehicle* target);
    void StopTapAnimation();
    void PlayDragUpAnimation(Vehicle* vehicle);
    void StopDragUpAnimation();
    void PlayDragDownAnimation(Vehicle* vehicle);
    void StopDragDownAnimation();

private:
    engine::ObjectRef<TapOnVehicle> tapInstance;
    engine::ObjectRef<DragOnVehicle> dragUpInstance, dragDownInstance;
};

}  // namespace game
