/*
 * Builds and logs error messages for missing things, behind one switch that also covers the plain
 * log methods. The Show methods add their own ending to the missing thing's name and pass it to
 * Report, which adds a line naming the script that asked. The switch starts from the build's
 * default and can be changed while running.
 */
#include "game/core/GameDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/log/Log.h"

namespace game {
namespace {

#ifdef TRAMVALE_DEVELOPMENT
constexpr bool kEnabledByDefault = true;
#else
constexpr bool kEnabledByDefault = false;
#endif
bool enabled = kEnabledByDefault;

// Gives the dynamic type of the component, so a derived class is named even through a base
// reference. The name is demangled and cut after its last "::", so "game::VehicleSounds" becomes
// "VehicleSounds".
std::string RuntimeTypeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // Falls back to the raw name when demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void Report(std::string_view missing, std::string_view what, const engine::Component* script) {
    // Tested first, so a silent build skips the demangling and string work.
    if (!enabled) return;
    std::string message = std::string(missing).append(what);
    std::string scriptLine = GameDebug::WillNotWork(script);
    // Without a script the message stays a single line. With "Vehicle" missing for a
    // VehicleSounds, the log reads "Vehicle component not found." and then "<b>VehicleSounds will
    // not work.</b>".
    if (!scriptLine.empty()) message.append("\n").append(scriptLine);
    engine::Log::Error(message);
}

}  // namespace

bool GameDebug::Enabled() {
    return enabled;
}
void GameDebug::SetEnabled(bool value) {
    enabled = value;
}
void GameDebug::Reset() {
    enabled = kEnabledByDefault;
}

std::string GameDebug::WillNotWork(const engine::Component* script) {
    return script ? "<b>" + RuntimeTypeName(*script) + " will not work.</b>" : std::string();
}

void GameDebug::ShowComponentNotFoundError(std::string_view missing,
                                           const engine::Component* script) {
    Report(missing, " component not found.", script);
}

void GameDebug::ShowInstanceNotFoundError(std::string_view missing,
                                          const engine::Component* script) {
    Report(missing, " instance was not found in the scene.", script);
}

void GameDebug::ShowNullReferenceError(std::string_view missing, const engine::Component* script) {
    Report(missing, " is null.", script);
}

void GameDebug::ShowCustomError(std::string_view message) {
    Report(message, "", nullptr);
}

void GameDebug::Log(std::string_view message) {
    if (enabled) engine::Log::Info(message);
}

void GameDebug::LogWarning(std::string_view message) {
    if (enabled) engine::Log::Warning(message);
}

void GameDebug::LogError(std::string_view message) {
    if (enabled) engine::Log::Error(message);
}

}  // namespace game
