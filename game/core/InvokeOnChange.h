/*
 * Polls a value through a callback and reports a difference from the previous poll; nothing is
 * compared until StartWatching has set a baseline and switched polling on.
 */
#pragma once

#include <functional>

namespace game {

// Calls OnChange(new, previous) whenever the watched value changes; stepped by its
// owner once per frame.
template <class T>
struct InvokeOnChange {
    std::function<void(const T&, const T&)> OnChange;
    std::function<T()> Check;
    T prevCheckValue{};
    bool Active = false;

    void StartWatching(T startCheckValue) {
        prevCheckValue = std::move(startCheckValue);
        Active = true;
    }
    void StartWatching(std::function<T()> check, std::function<void(const T&, const T&)> action,
                       T startCheckValue) {
        OnChange = std::move(action);
        Check = std::move(check);
        StartWatching(std::move(startCheckValue));
    }
    void Stop() { Active = false; }

    void Tick() {
        if (!Active || !Check) return;
        T value = Check();
        if (value != prevCheckValue && OnChange) OnChange(value, prevCheckValue);
        // The baseline moves on even when OnChange is empty, so a handler set later hears only
        // later changes.
        prevCheckValue = std::move(value);
    }
};

}  // namespace game
