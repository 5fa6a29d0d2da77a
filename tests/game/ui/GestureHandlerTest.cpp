// Sideways swipes as a finger or the mouse makes them, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/GestureHandler.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

class GestureHandlerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene(60, [this](engine::Scene&) {
            gestures =
                &engine::SceneObject::Create("Gestures").AddComponent<game::GestureHandler>();
        });
        Frame();
        gestures->OnSwipeLeft.Subscribe([this] { swipes.push_back("left"); });
        gestures->OnSwipeRight.Subscribe([this] { swipes.push_back("right"); });
    }
    // Presses at `from`, then moves by each step, one frame apart.
    std::vector<std::string> Swipe(const std::vector<Vec2>& steps, int waitFrames = 0) {
        swipes.clear();
        Vec2 at{640, 360};
        engine::Input::Push(engine::Input::Kind::Down, at);
        Frame();
        Frames(waitFrames);
        for (Vec2 step : steps) {
            at = at + step;
            engine::Input::Push(engine::Input::Kind::Move, at);
            Frame();
        }
        engine::Input::Push(engine::Input::Kind::Up, at);
        Frame();
        return swipes;
    }

    game::GestureHandler* gestures = nullptr;
    std::vector<std::string> swipes;
};

using Swipes = std::vector<std::string>;

// Within 15° of the horizontal either way, more than a pixel in one frame.
TEST_F(GestureHandlerTest, TakesSidewaysMovesWithinTheAngleEitherWay) {
    const struct {
        const char* name;
        Vec2 step;
        Swipes expected;
    } cases[] = {
        {"left", {-20, 0}, {"left"}},
        {"right", {20, 0}, {"right"}},
        {"right, drifting down 10°", {20, 3.5f}, {"right"}},
        {"right, drifting up 10°", {20, -3.5f}, {"right"}},
        {"left, drifting down 10°", {-20, 3.5f}, {"left"}},
        {"right, exactly flat (-0)", {20, -0.0f}, {"right"}},
        {"right at 14°", {20, 4.98f}, {"right"}},
        {"right at 16°", {20, 5.73f}, {}},
        {"left at 20°", {-20, 7.3f}, {}},
        {"straight down", {0, 30}, {}},
        {"exactly one pixel", {1, 0}, {}},
        {"just over a pixel", {1.5f, 0}, {"right"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Swipe({c.step}), c.expected) << c.name;
}

// Each frame's movement counts on its own: a slow first frame is no swipe yet, a quick
// second one is; one touch swipes once.
TEST_F(GestureHandlerTest, MeasuresEachFrameAndSwipesOncePerTouch) {
    EXPECT_EQ(Swipe({{0.5f, 0}, {12, 0}}), Swipes{"right"});
    EXPECT_EQ(Swipe({{-12, 0}, {-12, 0}, {12, 0}}), Swipes{"left"});
}

// Only within a second of touching down, and not while a pop-up has them off.
TEST_F(GestureHandlerTest, NoSwipeAfterTheTimeoutOrWhileSwitchedOff) {
    EXPECT_EQ(Swipe({{20, 0}}, 50), Swipes{"right"});
    EXPECT_EQ(Swipe({{20, 0}}, 70), Swipes{});
    game::GestureHandler::SetActive(false);
    EXPECT_EQ(Swipe({{20, 0}}), Swipes{});
}

TEST(GestureAngle, IsMeasuredFromTheHorizontalBothWays) {
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({10, 0}), 0, 1e-4);
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({-10, 0}), 0, 1e-4);
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({10, -0.0f}), 0, 1e-4);
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({10, 10}), 45, 1e-3);
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({-10, -10}), 45, 1e-3);
    EXPECT_NEAR(game::GestureHandler::HorizontalDeviation({0, 10}), 90, 1e-3);
}

}  // namespace
