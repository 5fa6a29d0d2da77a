/*
 * Turns the input that the engine applied in a frame into JSON lines, one object per event, each
 * stamped with the real time at which it is written. Within a frame the pointer events come first,
 * then a focus change, then the keys, whatever order they arrived in. Open has to succeed before
 * there is anything to write to, and until then Update does nothing.
 */
#include "game/launch/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace game {

void InputRecorder::Awake() {
    // Keeps the recorder through scene changes, so one file covers the whole run.
    engine::SceneManager::DontDestroyOnLoad(Object());
}

// Moves while the pointer is up say nothing to the game, so they are left out. Keys
// are written whatever the camera.
void InputRecorder::Update() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!output.IsOpen()) return;
    for (const engine::Input::Event& e : engine::Input::AppliedThisFrame()) {
        if (!camera) break;
        // In the frame of a release the pointer may no longer be held, so the release counts too
        // and the last moves of a drag are kept.
        bool held = engine::Input::PointerHeld() || engine::Input::PointerWentUp();
        if (e.kind == engine::Input::Kind::Move && !held) continue;
        const char* type = e.kind == engine::Input::Kind::Down ? "down"
                           : e.kind == engine::Input::Kind::Up ? "up"
                                                               : "move";
        engine::Vec2 world = camera->ScreenToWorld(e.position, engine::RenderSystem::ViewSize());
        // 17 significant digits bring a double back exactly when read, and 9 do the same for a
        // float, so a replay gets the same times and positions.
        std::fprintf(output.Handle(), "{\"t\":%.17g,\"type\":\"%s\",\"x\":%.9g,\"y\":%.9g}\n",
                     engine::Time::RealTime(), type, static_cast<double>(world.x),
                     static_cast<double>(world.y));
    }
    if (std::optional<bool> focused = engine::Input::FocusChangedThisFrame())
        std::fprintf(output.Handle(), "{\"t\":%.17g,\"type\":\"focus\",\"focused\":%s}\n",
                     engine::Time::RealTime(), *focused ? "true" : "false");
    // The JSON dump puts the quotes around the key's name and escapes it, so the format has none
    // of its own there.
    for (const engine::Input::KeyEvent& e : engine::Input::AppliedKeysThisFrame())
        std::fprintf(output.Handle(), "{\"t\":%.17g,\"type\":\"key\",\"key\":%s,\"down\":%s}\n",
                     engine::Time::RealTime(),
                     nlohmann::json(engine::Input::KeyName(e.key)).dump().c_str(),
                     e.down ? "true" : "false");
}

}  // namespace game
