#pragma once

#include <functional>

namespace game {

// Performs an action the first time a check holds; stepped by its owner once per frame.
struct InvokeOnce {
    std::function<void()> PerformAction;
    std::function<bool()> Check;
    bool ActionPerformed = false;

    InvokeOnce(std::function<bool()> check, std::function<void()> performAction)
        : PerformAction(std::move(performAction)), Check(std::move(check)) {}

    void Tick() {
        if (!Check || ActionPerformed || !Check()) return;
        if (PerformAction) PerformAction();
        ActionPerformed = true;
    }
};

}  // namespace game
