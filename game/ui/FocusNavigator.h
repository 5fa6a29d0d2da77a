#pragma once

#include <array>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class Canvas;
class DrawList;
struct UiRect;
}  // namespace engine

namespace game {

// The keyboard's and the controller's focus on the interface. Every interactable button
// or toggle the player can see and reach (nothing above it takes the pointer there) on
// the top-most canvas that has one is a stop: Tab and Shift+Tab in drawing order, the
// arrows to the nearest stop that way. The focus starts on a stop whose layout says
// focusFirst (the one nearest the middle), else the first, and follows it (a list's
// selection) until the player moves it; a pop-up takes it and gives it back on closing. The ring
// shows from the first key that moves it until the mouse moves, which moves the focus to what it
// hovers; while it shows, Enter and Space press the focused stop (A always does). In a running
// level the keys are the trains'.
class FocusNavigator : public engine::Component {
public:
    static constexpr float kRingGap = 6;  // window pixels outside the element
    static constexpr float kRingWidth = 5;
    static constexpr engine::Rgba kRingColor{0.227f, 0.659f, 0.463f, 1};  // the buttons' green
    static constexpr engine::Rgba kRingEdge{1, 1, 1, 0.9f};

    static engine::Button* Focused();
    // The ring is up: Enter and Space are the focus's, not the screen's own.
    static bool Shown();
    // A rounded outline around a window-pixel rectangle, the game's focus look.
    static void DrawRing(engine::DrawList& list, const engine::UiRect& around);
    static void Reset() { live = nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void DrawOverlay(engine::DrawList& list);
    void Collect();
    void FollowCanvas();
    engine::Button* First() const;
    bool IsStop(const engine::Button* button) const;
    void Step(int by);
    void Move(engine::Vec2 direction);

    static inline FocusNavigator* live = nullptr;
    struct Saved {
        engine::ObjectRef<engine::Canvas> canvas;
        engine::ObjectRef<engine::Button> button;
    };
    std::vector<engine::Button*> stops;
    engine::ObjectRef<engine::Canvas> canvas;
    engine::ObjectRef<engine::Button> focused;
    std::array<Saved, 4> saved;
    size_t savedCount = 0;
    bool shown = false;
    bool chosen = false;  // by the player; till then the focus follows the screen's start
    engine::Vec2 lastPointer;
};

}  // namespace game
