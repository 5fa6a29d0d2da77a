/*
 * Gives the buttons on screen a focus that keys and a controller can move and press. Unless the
 * train picker owns the keys, Update rebuilds the stops, lets FollowCanvas settle which one holds
 * the focus, then applies the pointer and the keys. The order matters, since First, Step and Move
 * all work on the list Collect has just built. The ring is drawn apart from this, by a static
 * overlay that finds the current navigator through the live pointer.
 */
#include "game/ui/FocusNavigator.h"

#include <cmath>
#include <numbers>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/MenuKeys.h"
#include "game/ui/NavInput.h"
#include "game/ui/TrainPicker.h"

namespace game {
namespace {

// A screen's stops; the list never grows in play.
constexpr size_t kStopCapacity = 64;
constexpr int kCornerSteps = 6;

engine::Vec2 Centre(const engine::UiRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

const engine::Canvas* CanvasOf(const engine::Button& b) {
    return b.Object().GetComponentInParent<engine::Canvas>();
}

// Walks up from the hit element, so a button still counts when its own label or icon is the thing
// on top. A null hit gives false.
bool Under(const engine::RectTransform* hit, const engine::RectTransform* element) {
    for (const engine::RectTransform* r = hit; r; r = r->ParentRect())
        if (r == element) return true;
    return false;
}

}  // namespace

engine::Button* FocusNavigator::Focused() {
    return live ? live->focused.Get() : nullptr;
}

bool FocusNavigator::Shown() {
    return live && live->shown && live->focused;
}

void FocusNavigator::OnEnable() {
    live = this;
    stops.reserve(kStopCapacity);
    lastPointer = engine::Input::PointerPosition();
    engine::UiSystem::SetOverlay(&DrawOverlay);
}

void FocusNavigator::OnDisable() {
    // Another navigator may have enabled itself before this one goes, and its pointer must stay.
    if (live == this) live = nullptr;
}

// Reachable: interactable, seen, inside the window, and the top-most thing at its middle.
void FocusNavigator::Collect() {
    // The stops are raw pointers, so they are gathered anew instead of being trusted from an
    // earlier frame. Clearing keeps the reserved room.
    stops.clear();
    engine::Vec2 view = engine::RenderSystem::ViewSize();
    const engine::Canvas* top = nullptr;
    for (engine::RectTransform* r : engine::UiSystem::Elements()) {
        auto* b = r->Object().GetComponent<engine::Button>();
        if (!b || !b->IsInteractable() || r->Alpha() <= 0) continue;
        engine::Vec2 c = Centre(r->PixelRect());
        if (c.x < 0 || c.y < 0 || c.x >= view.x || c.y >= view.y) continue;
        if (!Under(engine::UiSystem::TopAt(c), r)) continue;
        if (stops.size() < kStopCapacity) stops.push_back(b);
        top = CanvasOf(*b);  // drawing order: the last one seen lies on top
    }
    // Buttons that still show around a pop-up belong to a lower canvas and drop out here.
    std::erase_if(stops, [top](const engine::Button* b) { return CanvasOf(*b) != top; });
}

bool FocusNavigator::IsStop(const engine::Button* button) const {
    return button && std::find(stops.begin(), stops.end(), button) != stops.end();
}

engine::Button* FocusNavigator::First() const {
    engine::Vec2 middle = engine::RenderSystem::ViewSize() * 0.5f;
    engine::Button* best = nullptr;
    float bestDistance = 0;
    for (engine::Button* b : stops) {
        if (!b->FocusFirst) continue;
        float d = (Centre(b->Rect()->PixelRect()) - middle).SqrLength();
        if (!best || d < bestDistance) {
            best = b;
            bestDistance = d;
        }
    }
    if (best) return best;
    return stops.empty() ? nullptr : stops.front();
}

// A pop-up coming up keeps the focus of the screen under it for when it closes.
void FocusNavigator::FollowCanvas() {
    engine::Canvas* now =
        stops.empty() ? nullptr : const_cast<engine::Canvas*>(CanvasOf(*stops.front()));
    if (now != canvas.Get()) {
        engine::Canvas* before = canvas.Get();
        if (before && before->IsActiveAndEnabled() && focused) {
            // With all four places taken, the oldest entry is dropped and the others move down
            // one, which leaves the last place free.
            if (savedCount == saved.size()) {
                std::move(saved.begin() + 1, saved.end(), saved.begin());
                --savedCount;
            }
            saved[savedCount++] = {before, focused};
        }
        focused.Reset();
        chosen = false;
        // Searched from the newest. Returning to a saved canvas drops its entry and those saved
        // after it: found at index 1 of 3, only entry 0 is left.
        for (size_t i = savedCount; i-- > 0;) {
            if (saved[i].canvas.Get() != now) continue;
            focused = saved[i].button;
            // Marked as chosen so that First does not replace the restored focus below, as long as
            // its button is a stop again.
            chosen = true;
            savedCount = i;
            break;
        }
        canvas = now;
    }
    // A focused button that has been disabled, hidden or covered is no longer a stop, so the focus
    // goes back to First.
    if (!IsStop(focused.Get())) chosen = false;
    if (!chosen) focused = First();
}

void FocusNavigator::Step(int by) {
    if (stops.empty()) return;
    auto at = std::find(stops.begin(), stops.end(), focused.Get());
    auto count = static_cast<long>(stops.size());
    // Adding count keeps the remainder from going negative: with 5 stops, one back from index 0 is
    // (0 - 1 + 5) % 5 = 4, the last. A focus that is not in the list starts at 0.
    long index = at == stops.end() ? 0 : (at - stops.begin() + by + count) % count;
    focused = stops[static_cast<size_t>(index)];
}

// The nearest stop that way, a stop off to the side counting as twice as far.
void FocusNavigator::Move(engine::Vec2 direction) {
    engine::Button* from = focused.Get();
    if (!from) return;
    engine::Vec2 origin = Centre(from->Rect()->PixelRect());
    engine::Button* best = nullptr;
    float bestScore = 0;
    for (engine::Button* b : stops) {
        if (b == from) continue;
        engine::Vec2 d = Centre(b->Rect()->PixelRect()) - origin;
        float along = engine::Vec2::Dot(d, direction);
        // Leaves out stops that lie behind, or less than a pixel ahead.
        if (along < 1) continue;
        // For a direction of length 1 the cross product is the sideways distance. A stop 100 along
        // and 10 across scores 120 and beats one 80 along and 30 across, which scores 140.
        float across = std::abs(d.x * direction.y - d.y * direction.x);
        float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (best) focused = best;
}

void FocusNavigator::Update() {
    engine::Vec2 pointer = engine::Input::PointerPosition();
    bool pointerMoved = pointer != lastPointer;
    // Stored before the early return, so pointer travel during the picker's turn does not count as
    // a move afterwards.
    lastPointer = pointer;
    if (TrainPicker::OwnsKeys()) {
        shown = false;
        return;
    }
    Collect();
    FollowCanvas();
    if (pointerMoved) {
        shown = false;
        for (engine::Button* b : stops)
            if (Under(engine::UiSystem::Hovered(), b->Rect())) {
                focused = b;
                chosen = true;
            }
    }
    using Action = NavInput::Action;
    bool pad = engine::Gamepad::WentDown(engine::Gamepad::Button::A);
    // While the ring is hidden, a first Tab or arrow skips this block and only brings the ring up
    // at the end of Update. The controller's A gets in regardless.
    if (shown || pad) {
        if (NavInput::WentDown(Action::Next)) Step(1);
        if (NavInput::WentDown(Action::Previous)) Step(-1);
        for (const auto& a : NavInput::kDirections)
            if (NavInput::WentDown(a.action) && !MenuKeys::Claims(a.vector.x != 0)) Move(a.vector);
        if (NavInput::WentDown(Action::Press))
            if (engine::Button* b = focused.Get()) b->OnPointerClick({});
    }
    bool moves = NavInput::WentDown(Action::Next) || NavInput::WentDown(Action::Previous);
    for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right}) {
        // The menu can claim the sideways arrows and the up and down arrows separately; a claimed
        // arrow neither moves the focus nor brings up the ring.
        bool claimed = MenuKeys::Claims(a == Action::Left || a == Action::Right);
        moves = moves || (NavInput::WentDown(a) && !claimed);
        // The menu moved its own way (another screen, another card): start there again.
        if (NavInput::WentDown(a) && claimed) chosen = false;
    }
    // Tested before shown is set below, so a key that merely brings up the ring does not count as
    // the player's choice.
    if (moves && shown) chosen = true;
    if ((moves || pad) && focused) shown = true;
}

void FocusNavigator::DrawOverlay(engine::DrawList& list) {
    if (const engine::Button* b = Shown() ? Focused() : nullptr)
        if (b->Rect()) DrawRing(list, b->Rect()->PixelRect());
    TrainPicker::DrawHighlights(list);
}

// Two outlines around the same corners: the colour, and a thin light edge inside it that
// keeps the ring seen on a green button.
void FocusNavigator::DrawRing(engine::DrawList& list, const engine::UiRect& around) {
    engine::UiRect r{around.x - kRingGap, around.y - kRingGap, around.w + 2 * kRingGap,
                     around.h + 2 * kRingGap};
    // Half the shorter side is the limit, so the corner arcs never overlap: an outline 20 by 40
    // gets a radius of 10, not 18.
    float radius = std::min({18.0f, r.w / 2, r.h / 2});
    const engine::Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                                     {r.x + r.w - radius, r.y + r.h - radius},
                                     {r.x + radius, r.y + r.h - radius},
                                     {r.x + radius, r.y + radius}};
    // Point i of 28, seven to a corner. Corner 0 turns from -90 to 0 degrees and each next one
    // carries on from there. The last point of a corner and the first of the next share an angle,
    // so the quad between them is a straight side. Point 28 wraps round to point 0 and closes the
    // ring.
    auto point = [&](int i, float out) {
        int corner = (i / (kCornerSteps + 1)) % 4;
        int step = i % (kCornerSteps + 1);
        float angle = (static_cast<float>(corner) - 1 +
                       static_cast<float>(step) / static_cast<float>(kCornerSteps)) *
                      std::numbers::pi_v<float> / 2;
        return corners[corner] + engine::Vec2{std::cos(angle), std::sin(angle)} * (radius + out);
    };
    const engine::Vec2 uv[4]{};
    const int count = 4 * (kCornerSteps + 1);
    for (auto [inner, outer, color] :
         {std::tuple{0.0f, kRingWidth, kRingColor}, std::tuple{-2.0f, 0.0f, kRingEdge}}) {
        for (int i = 0; i < count; ++i) {
            const engine::Vec2 quad[4] = {point(i, outer), point(i + 1, outer), point(i + 1, inner),
                                          point(i, inner)};
            list.ScreenQuad(nullptr, quad, uv, color);
        }
    }
}

}  // namespace game
