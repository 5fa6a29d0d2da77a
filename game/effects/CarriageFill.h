#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/Range.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The gauge on a carriage: a bar that rises smoothly toward the share of seats
// taken, flashes as passengers board and when the carriage is full.
class CarriageFill : public engine::Component {
public:
    static constexpr float kFillCompleteSeconds = 2;

    engine::SpriteRenderer* sprite = nullptr;  // drawn from its left edge
    float fullLength = 1;                      // the bar's length at value 1
    Range fillRange{0, 1};                     // the bar's value when empty and when full
    float Smoothness = 1;                      // value per second
    engine::SpriteRenderer* flash = nullptr;
    float flashInTime = 0.1f;
    const engine::Template<engine::SceneObject>* fillCompleteTemplate = nullptr;

    float FillAmount() const { return fillAmount; }
    bool Filled() const { return filled; }
    engine::SceneObject* FillCompleteMark() const { return fillComplete.Get(); }
    void SetFillAmount(float value);
    // The value the bar shows now.
    float ShownValue() const { return current; }
    float TargetValue() const;

    void Flash(float alpha);
    void PassengerEntered() { Flash(0.5f); }
    void CarriageFullFlash() { Flash(1); }
    void FillCompleted();

    void Start() override;
    void Update() override;

private:
    void Show(float value);
    void StepFlash(float dt);
    void StepComplete(float dt);

    float fillAmount = 0;
    float current = 0;
    // A flash rises to its alpha and falls back, each over flashInTime; counted here,
    // not tweened, so boardings allocate nothing.
    float flashAlpha = 0;
    float flashTime = -1;
    float completeTime = -1;
    bool filled = false;
    engine::ObjectRef<engine::SceneObject> fillComplete;
};

}  // namespace game
