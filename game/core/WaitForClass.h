#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/IWait.h"
#include "game/core/TimedWait.h"

namespace game {

// A restartable timer on a scene object, found again by its `Code`. It runs only while
// its object is active, and by default starts over, paused, when the object is disabled.
class WaitForClass : public engine::Component, public IWait {
public:
    std::optional<TimedWait> Wait;
    int code = -1;
    bool resetOnDisable = true;
    bool started = false;

    int Code() const override { return code; }
    bool ResetOnDisable() const override { return resetOnDisable; }
    void SetResetOnDisable(bool value) override { resetOnDisable = value; }
    void Begin() override { started = true; }
    void Pause() override { started = false; }
    void Restart() override;
    void Reset() override;
    bool Done() const;

    void Update() override;
    void OnDisable() override;
};

}  // namespace game
