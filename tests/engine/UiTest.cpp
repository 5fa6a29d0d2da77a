#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::RectTransform;
using engine::UiRect;
using engine::Vec2;

class UiTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RenderSystem::SetHeadlessViewSize({1920, 1080});
        canvasObject = &engine::SceneObject::Create("canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::RenderSystem::SetHeadlessViewSize({1280, 720});
        EngineFixture::TearDown();
    }

    // An element with a touchable image, at a place in canvas units from the top-left.
    RectTransform& Element(const std::string& id, Vec2 at, Vec2 size,
                           engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = engine::SceneObject::Create(id, parent ? parent : canvasObject);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchor({0, 0});
        rect.Pivot = {0, 0};
        rect.Offset = at;
        rect.Size = size;
        o.AddComponent<engine::Image>();
        return rect;
    }
    template <class T>
    T& Add(RectTransform& rect) {
        return rect.Object().AddComponent<T>();
    }
    // Pointer events in window pixels, each applied in a frame of its own.
    void Pointer(Input::Kind kind, Vec2 at) {
        Input::Push(kind, at);
        Frame();
    }
    void Tap(Vec2 at) {
        Pointer(Input::Kind::Down, at);
        Pointer(Input::Kind::Up, at);
    }

    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// The reference layout keeps its look at every window: whole-screen scale by the
// narrower fit, edges anchored to the window's edges.
TEST_F(UiTest, CanvasScalesTheReferenceLayoutToEveryWindow) {
    RectTransform& topLeft = Element("topLeft", {100, 50}, {200, 100});
    RectTransform& stretched = Element("stretched", {}, {});
    stretched.Stretch();
    stretched.Size = {-40, -40};  // 20 units in from every edge
    stretched.Pivot = {0.5f, 0.5f};
    RectTransform& corner = Element("corner", {}, {300, 120});
    corner.SetAnchor({1, 1});
    corner.Pivot = {1, 1};
    corner.Offset = {-20, -20};
    struct Case {
        Vec2 view;
        UiRect topLeft, stretched, corner;
    };
    const Case cases[] = {
        {{1280, 720},
         {66.67f, 33.33f, 133.33f, 66.67f},
         {13.33f, 13.33f, 1253.33f, 693.33f},
         {1066.67f, 626.67f, 200, 80}},
        {{1920, 1080}, {100, 50, 200, 100}, {20, 20, 1880, 1040}, {1600, 940, 300, 120}},
        {{2560, 1440},
         {133.33f, 66.67f, 266.67f, 133.33f},
         {26.67f, 26.67f, 2506.67f, 1386.67f},
         {2133.33f, 1253.33f, 400, 160}},
        // Portrait: fitted by width, the spare height goes to what is anchored below.
        {{720, 1280},
         {37.5f, 18.75f, 75, 37.5f},
         {7.5f, 7.5f, 705, 1265},
         {600, 1227.5f, 112.5f, 45}},
    };
    for (const Case& c : cases) {
        engine::RenderSystem::SetHeadlessViewSize(c.view);
        engine::UiSystem::Refresh();
        for (auto [rect, want] :
             {std::pair{&topLeft, c.topLeft}, std::pair{&stretched, c.stretched},
              std::pair{&corner, c.corner}}) {
            const UiRect& got = rect->PixelRect();
            SCOPED_TRACE(rect->Object().Name() + " at " + std::to_string(int(c.view.x)) + "x" +
                         std::to_string(int(c.view.y)));
            EXPECT_NEAR(got.x, want.x, 0.01);
            EXPECT_NEAR(got.y, want.y, 0.01);
            EXPECT_NEAR(got.w, want.w, 0.01);
            EXPECT_NEAR(got.h, want.h, 0.01);
        }
    }
}

// Right to left, anchors, pivots, offsets and rows are mirrored; vertical places stay.
TEST_F(UiTest, RightToLeftMirrorsAnchorsAndRows) {
    RectTransform& topLeft = Element("topLeft", {100, 50}, {200, 100});
    RectTransform& row = Element("row", {0, 500}, {1000, 100});
    auto& layout = Add<engine::LayoutGroup>(row);
    layout.Along = engine::LayoutGroup::Direction::Horizontal;
    layout.Spacing = 10;
    RectTransform& first = Element("first", {}, {100, 100}, &row.Object());
    RectTransform& second = Element("second", {}, {200, 100}, &row.Object());
    engine::UiSystem::Refresh();
    EXPECT_FLOAT_EQ(first.PixelRect().x, 0);
    EXPECT_FLOAT_EQ(second.PixelRect().x, 110);
    canvas->RightToLeft = true;
    engine::UiSystem::Refresh();
    EXPECT_TRUE(topLeft.Mirrored());
    EXPECT_FLOAT_EQ(topLeft.PixelRect().x, 1920 - 100 - 200);
    EXPECT_FLOAT_EQ(topLeft.PixelRect().y, 50);
    EXPECT_FLOAT_EQ(row.PixelRect().x, 920);
    EXPECT_FLOAT_EQ(first.PixelRect().x, 1920 - 100);
    EXPECT_FLOAT_EQ(second.PixelRect().x, 1920 - 110 - 200);
}

// The pointer reaches the top-most element only; groups decide what is touchable and
// what is inert; a click needs the release over the pressed element.
TEST_F(UiTest, PointerGoesToTheTopMostElementAndClicksOnReleaseInside) {
    RectTransform& below = Element("below", {0, 0}, {400, 400});
    RectTransform& above = Element("above", {100, 100}, {400, 400});
    auto& belowButton = Add<engine::Button>(below);
    auto& aboveButton = Add<engine::Button>(above);
    int belowClicks = 0, aboveClicks = 0;
    belowButton.OnClick.Subscribe([&] { ++belowClicks; });
    aboveButton.OnClick.Subscribe([&] { ++aboveClicks; });
    Frame();

    Tap({200, 200});  // on both: the later sibling is on top
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    Tap({50, 50});  // on the lower one only
    EXPECT_EQ(belowClicks, 1);

    Pointer(Input::Kind::Down, {200, 200});
    EXPECT_EQ(aboveButton.CurrentState(), engine::Button::State::Pressed);
    Pointer(Input::Kind::Move, {800, 800});  // slides off
    EXPECT_EQ(aboveButton.CurrentState(), engine::Button::State::Normal);
    Pointer(Input::Kind::Up, {800, 800});
    EXPECT_EQ(aboveClicks, 1) << "released outside: no click";

    auto& group = Add<engine::CanvasGroup>(above);
    group.BlocksTouches = false;
    Tap({200, 200});
    EXPECT_EQ(belowClicks, 2) << "a group that does not block lets the press through";
    EXPECT_EQ(aboveClicks, 1);

    group.BlocksTouches = true;
    group.Interactable = false;
    Tap({200, 200});
    EXPECT_EQ(aboveClicks, 1) << "an inert group's button never clicks";
    EXPECT_EQ(belowClicks, 2) << "and it still blocks what lies below";
    EXPECT_EQ(aboveButton.CurrentState(), engine::Button::State::Disabled);

    group.Interactable = true;
    aboveButton.Interactable = false;
    Tap({200, 200});
    EXPECT_EQ(aboveClicks, 1);
}

// Game input asks whether the interface took the press: from the press to its release.
TEST_F(UiTest, PressTakenFromPressToReleaseOnlyOverTheInterface) {
    Add<engine::Button>(Element("button", {0, 0}, {400, 400}));
    Element("decor", {1000, 0}, {400, 400}).Object().GetComponent<engine::Image>()->Touchable =
        false;
    Frame();
    Pointer(Input::Kind::Down, {100, 100});
    EXPECT_TRUE(engine::UiSystem::PressTaken());
    Pointer(Input::Kind::Move, {900, 900});
    EXPECT_TRUE(engine::UiSystem::PressTaken()) << "the hold stays the interface's";
    Pointer(Input::Kind::Up, {900, 900});
    EXPECT_TRUE(engine::UiSystem::PressTaken()) << "so does its release";
    Frame();
    EXPECT_FALSE(engine::UiSystem::PressTaken());
    Pointer(Input::Kind::Down, {1100, 100});
    EXPECT_FALSE(engine::UiSystem::PressTaken()) << "decoration that is not touchable";
    Pointer(Input::Kind::Up, {1100, 100});
    Pointer(Input::Kind::Down, {1600, 900});
    EXPECT_FALSE(engine::UiSystem::PressTaken()) << "the world";
}

// Drag events in order with their movement; a drag taken by a list ends a button's
// press under it without a click.
TEST_F(UiTest, DragsGoToTheElementThatTakesThemAndCancelTheClick) {
    RectTransform& area = Element("area", {0, 0}, {800, 800});
    auto& events = Add<engine::PointerEvents>(area);
    std::vector<std::string> seen;
    auto record = [&seen](const char* name) {
        return [&seen, name](const engine::PointerEventData& e) {
            seen.push_back(std::string(name) + " " + std::to_string(int(e.delta.y)));
        };
    };
    events.OnDown.Subscribe(record("down"));
    events.OnBeginDragged.Subscribe(record("begin"));
    events.OnDragged.Subscribe(record("drag"));
    events.OnEndDragged.Subscribe(record("end"));
    events.OnUp.Subscribe(record("up"));
    events.OnClick.Subscribe(record("click"));
    Frame();
    Pointer(Input::Kind::Down, {100, 100});
    Pointer(Input::Kind::Move, {100, 105});  // under the threshold
    Pointer(Input::Kind::Move, {100, 130});
    Pointer(Input::Kind::Move, {100, 160});
    Pointer(Input::Kind::Up, {100, 160});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 0", "begin 25", "drag 25", "drag 30", "up 0",
                                              "click 0", "end 0"}));

    RectTransform& list = Element("list", {1000, 0}, {400, 400});
    RectTransform& content = Element("content", {}, {400, 1000}, &list.Object());
    auto& scroll = Add<engine::ScrollList>(list);
    scroll.Content = &content;
    RectTransform& card = Element("card", {0, 0}, {400, 200}, &content.Object());
    auto& button = Add<engine::Button>(card);
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    Frame();
    Pointer(Input::Kind::Down, {1100, 300});
    Pointer(Input::Kind::Move, {1100, 150});
    Pointer(Input::Kind::Up, {1100, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll.Scroll(), 0) << "the list moved with the finger";
}

// A flung list glides on, slows down and stops at its end; the wheel steps it.
TEST_F(UiTest, ScrollListGlidesStopsAtItsEndsAndFollowsTheWheel) {
    RectTransform& list = Element("list", {0, 0}, {400, 400});
    RectTransform& content = Element("content", {}, {400, 1400}, &list.Object());
    auto& scroll = Add<engine::ScrollList>(list);
    scroll.Content = &content;
    Frame();
    EXPECT_FLOAT_EQ(scroll.MaxScroll(), 1000);
    Pointer(Input::Kind::Down, {200, 300});
    Pointer(Input::Kind::Move, {200, 280});
    Pointer(Input::Kind::Move, {200, 260});
    Pointer(Input::Kind::Up, {200, 260});
    float released = scroll.Scroll();
    EXPECT_GT(scroll.Velocity(), 0);
    Frames(10);
    EXPECT_GT(scroll.Scroll(), released) << "it glides on";
    Frames(600);
    EXPECT_EQ(scroll.Velocity(), 0) << "and comes to rest";
    EXPECT_LE(scroll.Scroll(), scroll.MaxScroll());
    engine::UiSystem::Refresh();
    EXPECT_FLOAT_EQ(content.PixelRect().y, -scroll.Scroll());
    scroll.SetScroll(0);
    Input::PushWheel(-2);
    Frame();
    EXPECT_FLOAT_EQ(scroll.Scroll(), 2 * scroll.WheelStep);
    Input::PushWheel(5);
    Frame();
    EXPECT_FLOAT_EQ(scroll.Scroll(), 0) << "clamped at the start";
}

TEST_F(UiTest, ToggleFlipsAndShowsItsCheckmark) {
    RectTransform& toggleRect = Element("toggle", {0, 0}, {200, 200});
    RectTransform& check = Element("check", {}, {50, 50}, &toggleRect.Object());
    check.Object().GetComponent<engine::Image>()->Touchable = false;
    auto& toggle = Add<engine::Toggle>(toggleRect);
    toggle.Checkmark = &check.Object();
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_FALSE(check.Object().ActiveSelf());
    Tap({100, 100});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Object().ActiveSelf());
    Tap({100, 100});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.SetIsOn(true);
    EXPECT_EQ(changes.size(), 2u) << "set by code: no event";
}

}  // namespace
