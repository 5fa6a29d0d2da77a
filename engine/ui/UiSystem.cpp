/*
 * Lays out the registered canvases, routes the pointer to their elements and draws them. Refresh
 * sorts the canvases and walks each tree, storing positions in the elements and listing them in
 * drawing order. Hit tests read that list from the back, drawing reads it from the front.
 * HandlePointer, Draw and Dump refresh first, while TopAt, Hovered and Elements answer from what
 * was last computed. All of it shares one State, so it is meant for use from a single thread.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The sequence number grows with each Add and decides between canvases of equal SortOrder: the
// later one lies on top.
struct Entry {
    Canvas* canvas;
    uint64_t sequence;
};

// What one element passes down to those under it.
struct Frame {
    Vec2 origin;  // window pixel of the element's own top-left
    Vec2 scale;   // window pixels per canvas unit
    Vec2 size;    // canvas units
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool mirrored = false;
    bool clipped = false;
    UiRect clip;
};

// The node list holds plain pointers, good only until an element in it is destroyed. Targets that
// last across calls are held as ObjectRef instead and tested for null before use, since a callback
// may remove an element in the middle of a press.
struct State {
    State() {
        canvases.reserve(8);
        nodes.reserve(256);
    }
    std::vector<Entry> canvases;
    uint64_t sequence = 0;
    uint64_t pass = 0;
    std::vector<RectTransform*> nodes;  // drawing order of the last pass
    ObjectRef<RectTransform> hovered;
    ObjectRef<UiBehaviour> pressTarget;
    ObjectRef<UiBehaviour> dragTarget;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool pressing = false;
    bool dragging = false;
    bool clickable = false;
    // Whether the current press began on an element. It outlives the release until the next
    // HandlePointer, so code that runs in between can still ask.
    bool taken = false;
    void (*overlay)(DrawList&) = nullptr;
};

// Created on first use, so a canvas can register however early it is made.
State& S() {
    static State state;
    return state;
}

// Rectangles that do not meet give a zero size, not a negative one: spans 0 to 100 and 150 to 200
// give x 150 and width 0.
UiRect Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Lays out one element inside its parent's frame, then everything under it.
class UiLayoutPass {
public:
    static void Visit(State& s, RectTransform& r, RectTransform* parent, const Frame& in) {
        // Must come first: the layout, group, scroll and graphic pointers used below are read from
        // the element after this call.
        r.RefreshParts();
        Vec2 aMin = r.AnchorMin, aMax = r.AnchorMax, pivot = r.Pivot, offset = r.Offset;
        // Mirroring swaps the two anchors as well as flipping them, which keeps the minimum below
        // the maximum: 0 to 0.25 becomes 0.75 to 1. The pivot flips and the offset changes sign,
        // so the element keeps its distance from the opposite edge.
        if (in.mirrored) {
            aMin.x = 1 - r.AnchorMax.x;
            aMax.x = 1 - r.AnchorMin.x;
            pivot.x = 1 - pivot.x;
            offset.x = -offset.x;
        }
        LayoutGroup* layout = r.layout && r.layout->IsActiveAndEnabled() ? r.layout : nullptr;
        // Done before the size is worked out from r.Size. An axis is fitted only where its anchors
        // meet; where they differ, the parent's size stretches the element and the content has no
        // say.
        if (layout && layout->FitContent) {
            bool vertical = layout->Along == LayoutGroup::Direction::Vertical;
            if (vertical && aMin.y == aMax.y) r.Size.y = layout->ContentLength();
            if (!vertical && aMin.x == aMax.x) r.Size.x = layout->ContentLength();
        }
        Vec2 lo{aMin.x * in.size.x, aMin.y * in.size.y};
        Vec2 hi{aMax.x * in.size.x, aMax.y * in.size.y};
        // Size is added to the span between the anchors. Where they meet the span is 0 and Size is
        // the whole length; a negative sum is held at 0.
        Vec2 size{std::max(0.0f, hi.x - lo.x + r.Size.x), std::max(0.0f, hi.y - lo.y + r.Size.y)};
        Vec2 pivotPoint{lo.x + (hi.x - lo.x) * pivot.x + offset.x,
                        lo.y + (hi.y - lo.y) * pivot.y + offset.y};
        Frame out = in;
        out.scale = {in.scale.x * r.Scale.x, in.scale.y * r.Scale.y};
        // Scaling happens around the pivot, which stays in place. With parent origin 0 and scale
        // 1, a pivot point at 100, size 50, pivot 0.5 and Scale 2, the origin is 100 - 2 * 50 *
        // 0.5 = 50, and the element covers 50 to 150.
        out.origin = {in.origin.x + in.scale.x * pivotPoint.x - out.scale.x * size.x * pivot.x,
                      in.origin.y + in.scale.y * pivotPoint.y - out.scale.y * size.y * pivot.y};
        out.size = size;
        // A group acts on its own element as well as those below. Alphas multiply, so 0.5 inside
        // 0.5 gives 0.25; the two flags can be switched off on the way down but not back on.
        if (r.group && r.group->IsActiveAndEnabled()) {
            out.alpha *= r.group->Alpha;
            out.interactable = out.interactable && r.group->Interactable;
            out.blocks = out.blocks && r.group->BlocksTouches;
        }
        r.pixelRect = {out.origin.x, out.origin.y, size.x * out.scale.x, size.y * out.scale.y};
        r.localSize = size;
        r.pixelScale = out.scale;
        r.alpha = out.alpha;
        r.interactable = out.interactable;
        r.blocks = out.blocks;
        r.mirrored = in.mirrored;
        // The element takes its parent's clip, not its own, so a viewport's background is not cut
        // by the viewport itself.
        r.clipped = in.clipped;
        r.clip = in.clip;
        r.parentRect = parent;
        r.pass = s.pass;
        // Added before its children, so a parent is drawn beneath them, and later siblings over
        // earlier ones.
        s.nodes.push_back(&r);
        if (r.scroll && r.scroll->IsActiveAndEnabled()) {
            // From here down the viewport cuts what it holds. A viewport inside another shows only
            // the part common to both.
            out.clip = in.clipped ? Intersect(in.clip, r.pixelRect) : r.pixelRect;
            out.clipped = true;
        }
        // Has to run before the loop, because each visit reads the child's own anchors, offset and
        // size.
        if (layout) layout->Arrange(size);
        const SceneObject& object = r.Object();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = object.Child(i);
            // Skipping a child skips everything below it. The same goes for a child without a
            // RectTransform, whose descendants are not laid out.
            if (!child.ActiveSelf()) continue;
            if (auto* rect = child.GetComponent<RectTransform>()) Visit(s, *rect, &r, out);
        }
    }
    static RectTransform* HitTest(Vec2 p);
    template <class Takes>
    static UiBehaviour* Handler(RectTransform* hit, Takes takes);
    static Graphic* GraphicOf(const RectTransform& r) { return r.graphic; }
    static bool Clipped(const RectTransform& r) { return r.clipped; }
    static const UiRect& Clip(const RectTransform& r) { return r.clip; }
};

uint64_t UiSystem::Pass() {
    return S().pass;
}

void UiSystem::Add(Canvas& canvas) {
    S().canvases.push_back({&canvas, ++S().sequence});
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase_if(S().canvases, [&](const Entry& e) { return e.canvas == &canvas; });
}

// Rebuilds positions and drawing order from scratch. Pointers taken from the earlier node list
// must not be used together with its indices afterwards, since elements may have come, gone or
// moved.
void UiSystem::Refresh() {
    State& s = S();
    ++s.pass;
    s.nodes.clear();
    // std::sort does not keep equal items in order, so the sequence has to settle ties; otherwise
    // canvases with the same SortOrder could trade places.
    std::sort(s.canvases.begin(), s.canvases.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->SortOrder != b.canvas->SortOrder)
            return a.canvas->SortOrder < b.canvas->SortOrder;
        return a.sequence < b.sequence;
    });
    Vec2 view = RenderSystem::ViewSize();
    for (const Entry& e : s.canvases) {
        auto* root = e.canvas->Object().GetComponent<RectTransform>();
        if (!root) continue;
        // A canvas inside another interface tree is laid out as part of that tree.
        if (const SceneObject* parent = root->Object().Parent();
            parent && parent->GetComponent<RectTransform>())
            continue;
        root->Stretch();  // a canvas always covers the window
        float scale = e.canvas->ScaleFor(view);
        Frame frame;
        frame.scale = {scale, scale};
        frame.size = e.canvas->SizeFor(view);
        frame.mirrored = e.canvas->RightToLeft;
        UiLayoutPass::Visit(s, *root, nullptr, frame);
    }
}

// The top-most touchable graphic under the pointer, inside its clip.
RectTransform* UiLayoutPass::HitTest(Vec2 p) {
    const auto& nodes = S().nodes;
    // Read from the back because what is drawn last lies on top. A graphic that is not touchable,
    // or whose group does not block touches, is passed over and the search goes on beneath it.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        RectTransform& r = **it;
        Graphic* g = r.graphic;
        if (!g || !g->Touchable || !g->IsActiveAndEnabled() || !r.blocks) continue;
        if (r.pixelRect.Contains(p) && (!r.clipped || r.clip.Contains(p))) return &r;
    }
    return nullptr;
}

template <class Takes>
UiBehaviour* UiLayoutPass::Handler(RectTransform* hit, Takes takes) {
    // Climbs from the hit element towards the root. An element that is not interactable is skipped
    // but does not end the search, as a parent outside the disabled group may still take the
    // event. With no hit the result is null.
    for (RectTransform* r = hit; r; r = r->parentRect) {
        if (!r->interactable) continue;
        for (UiBehaviour* b : r->behaviours)
            if (b->IsActiveAndEnabled() && takes(*b)) return b;
    }
    return nullptr;
}

namespace {

// An element counts as being under itself.
bool Under(RectTransform* hit, const RectTransform* element) {
    for (RectTransform* r = hit; r; r = r->ParentRect())
        if (r == element) return true;
    return false;
}

}  // namespace

// The order within one call matters: layout, hit test, press, drag, release, wheel. A press and
// release arriving in the same call are both handled, because the press is set up before the
// release is looked at.
void UiSystem::HandlePointer() {
    State& s = S();
    Refresh();
    Vec2 p = Input::PointerPosition();
    RectTransform* hit = UiLayoutPass::HitTest(p);
    s.hovered = hit;
    if (!s.pressing) s.taken = false;
    if (Input::PointerWentDown()) {
        s.taken = hit != nullptr;
        s.pressing = true;
        s.dragging = false;
        s.clickable = true;
        s.pressPosition = s.lastPosition = p;
        // The two targets are sought separately and often differ: on a button inside a list the
        // button takes the press and the list the drag.
        s.pressTarget =
            UiLayoutPass::Handler(hit, [](const UiBehaviour& b) { return b.TakesPress(); });
        s.dragTarget =
            UiLayoutPass::Handler(hit, [](const UiBehaviour& b) { return b.TakesDrag(); });
        if (UiBehaviour* target = s.pressTarget.Get()) target->OnPointerDown({p, p, {}});
    }
    if (s.pressing) {
        PointerEventData event{p, s.pressPosition, p - s.lastPosition};
        UiBehaviour* drag = s.dragTarget.Get();
        // Distance is measured from where the press began, not from the last position, so slow
        // movement adds up to a drag while a slight tremble stays a click.
        if (!s.dragging && drag && Vec2::Distance(p, s.pressPosition) >= kDragThreshold) {
            s.dragging = true;
            drag->OnBeginDrag(event);
            // A drag taken by another element (a list under a button) ends the press.
            if (UiBehaviour* press = s.pressTarget.Get(); press && press != drag) {
                // The button gets its release so that it does not stay pressed, but no click
                // follows.
                press->OnPointerUp(event);
                s.pressTarget.Reset();
                s.clickable = false;
            }
        }
        // The call that starts the drag also delivers its first movement. A pointer at rest sends
        // no OnDrag.
        if (s.dragging && drag && event.delta != Vec2{}) drag->OnDrag(event);
        s.lastPosition = p;
    }
    // A release without a press seen here is ignored, for instance when the state was reset in
    // between.
    if (Input::PointerWentUp() && s.pressing) {
        PointerEventData event{p, s.pressPosition, {}};
        if (UiBehaviour* press = s.pressTarget.Get()) {
            press->OnPointerUp(event);
            // The pointer must still be over the pressed element or something inside it; sliding
            // off before letting go cancels the click.
            if (s.clickable && Under(hit, press->Rect())) press->OnPointerClick(event);
        }
        if (UiBehaviour* drag = s.dragTarget.Get(); drag && s.dragging) drag->OnEndDrag(event);
        s.pressing = s.dragging = false;
        s.pressTarget.Reset();
        s.dragTarget.Reset();
    }
    // Independent of any press: the wheel goes to the nearest part at or above the hit that takes
    // it.
    if (float wheel = Input::WheelDelta(); wheel != 0)
        if (UiBehaviour* target =
                UiLayoutPass::Handler(hit, [](const UiBehaviour& b) { return b.TakesScroll(); }))
            target->OnScroll(wheel);
}

namespace {

// Edges that merely touch do not count as overlapping.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void UiSystem::Draw(DrawList& list) {
    Refresh();
    const UiRect* clip = nullptr;
    for (RectTransform* r : S().nodes) {
        Graphic* g = UiLayoutPass::GraphicOf(*r);
        if (!g || !g->IsActiveAndEnabled()) continue;
        const UiRect* wanted = UiLayoutPass::Clipped(*r) ? &UiLayoutPass::Clip(*r) : nullptr;
        // Wholly outside its viewport (a long list's far cards) it would draw nothing.
        if (wanted && !Overlap(*wanted, r->PixelRect())) continue;
        // Clips are compared by value, since each element stores its own copy. Neighbours in one
        // viewport therefore share a single ClipTo call.
        if (wanted != clip && (!wanted || !clip || !(*wanted == *clip))) {
            clip = wanted;
            if (clip) {
                SDL_Rect box{
                    static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                    static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
                list.ClipTo(&box);
            } else {
                list.ClipTo(nullptr);
            }
        }
        g->Draw(list);
    }
    // Lifts the last viewport's clip, so the overlay is not cut and nothing drawn later inherits
    // it.
    list.ClipTo(nullptr);
    if (S().overlay) S().overlay(list);
}

RectTransform* UiSystem::TopAt(Vec2 pixel) {
    return UiLayoutPass::HitTest(pixel);
}

RectTransform* UiSystem::Hovered() {
    return S().hovered.Get();
}

const std::vector<RectTransform*>& UiSystem::Elements() {
    return S().nodes;
}

void UiSystem::SetOverlay(void (*draw)(DrawList&)) {
    S().overlay = draw;
}

bool UiSystem::PressTaken() {
    return S().taken;
}

bool UiSystem::PointerOver(const RectTransform& element) {
    return Under(S().hovered.Get(), &element);
}

// Canvases are searched from the back, so the upper one wins when two hold the same id. Their
// order dates from the last Refresh, with canvases added since then at the end.
RectTransform* UiSystem::Find(std::string_view id) {
    const auto& canvases = S().canvases;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* root = it->canvas->Object().GetComponent<RectTransform>())
            if (RectTransform* found = root->Find(id)) return found;
    return nullptr;
}

// Compares all entries instead of taking the last, so the answer is right even before the next
// Refresh has sorted them. Canvases marked Notice are passed over; null means no other canvas is
// left.
Canvas* UiSystem::TopCanvas() {
    const Entry* top = nullptr;
    for (const Entry& e : S().canvases) {
        if (e.canvas->Notice) continue;
        if (!top || e.canvas->SortOrder > top->canvas->SortOrder ||
            (e.canvas->SortOrder == top->canvas->SortOrder && e.sequence > top->sequence))
            top = &e;
    }
    return top ? top->canvas : nullptr;
}

nlohmann::ordered_json UiSystem::Dump() {
    Refresh();
    using Json = nlohmann::ordered_json;
    Json lines = Json::array();
    // Rounds to two decimals in double, so 12.3456 comes out as 12.35 without the stray digits of
    // a float.
    auto pixels = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    for (RectTransform* r : S().nodes) {
        const SceneObject& o = r->Object();
        const char* kind = "Element";
        auto* label = o.GetComponent<Label>();
        auto* button = o.GetComponent<Button>();
        // Asked before Button, because a toggle is also a button and would otherwise be listed as
        // one.
        if (o.GetComponent<Toggle>())
            kind = "Toggle";
        else if (button)
            kind = "Button";
        else if (o.GetComponent<ScrollList>())
            kind = "ScrollList";
        else if (label)
            kind = "Label";
        else if (o.GetComponent<Image>())
            kind = "Image";
        bool handles = false;
        for (UiBehaviour* b : o.GetComponents<UiBehaviour>())
            handles = handles || (b->IsActiveAndEnabled() && (b->TakesPress() || b->TakesDrag()));
        // True only if an active part takes presses or drags, no group above disables it, and a
        // button, where there is one, agrees.
        bool interactable = handles && r->Interactable() && (!button || button->IsInteractable());
        const UiRect& box = r->PixelRect();
        lines.push_back({{"id", o.Name()},
                         {"kind", kind},
                         {"rect", {pixels(box.x), pixels(box.y), pixels(box.w), pixels(box.h)}},
                         {"text", label ? Json(label->Text) : Json()},
                         {"key", label ? Json(label->Key) : Json()},
                         {"interactable", interactable}});
    }
    return lines;
}

// Drops the canvases, any press under way and the overlay, and restarts the counters. Canvases
// that still exist are no longer laid out until they are added again.
void UiSystem::Reset() {
    S() = State{};
}

}  // namespace engine
