#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/TypeName.h"

namespace game {

// The one place that reports a missing component, instance or reference. The caller
// always carries on and skips the work that needed it. Silent in a shipped build;
// a development build logs.
class GameDebug {
public:
    static bool Enabled();
    static void SetEnabled(bool value);
    // Back to the build's default.
    static void Reset();

    template <class Missing>
    static void ShowComponentNotFoundError(const engine::Component* script = nullptr) {
        ShowComponentNotFoundError(engine::TypeName<Missing>(), script);
    }
    template <class Missing>
    static void ShowInstanceNotFoundError(const engine::Component* script = nullptr) {
        ShowInstanceNotFoundError(engine::TypeName<Missing>(), script);
    }
    template <class Missing>
    static void ShowNullReferenceError(const engine::Component* script = nullptr) {
        ShowNullReferenceError(engine::TypeName<Missing>(), script);
    }
    static void ShowComponentNotFoundError(std::string_view missing,
                                           const engine::Component* script = nullptr);
    static void ShowInstanceNotFoundError(std::string_view missing,
                                          const engine::Component* script = nullptr);
    static void ShowNullReferenceError(std::string_view missing,
                                       const engine::Component* script = nullptr);

    // A report in the caller's own words.
    static void ShowCustomError(std::string_view message);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // "<b>" + the script's type name + " will not work.</b>", or empty without a script.
    static std::string WillNotWork(const engine::Component* script);
};

}  // namespace game
