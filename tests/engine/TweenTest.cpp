#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Easing;
using engine::Tweens;

class TweenTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = &engine::SceneObject::Create("owner");
        Frame();
    }
    engine::SceneObject* owner = nullptr;
};

TEST(Easing, EveryCurveRunsFromZeroToOneAndKnownPointsHold) {
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Apply(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(Easing::Apply(ease, 1), 1, 1e-5) << e;
    }
    const std::pair<Ease, float> halfway[] = {
        {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f}, {Ease::InOutSine, 0.5f}, {Ease::OutBounce, 0.765625f},
    };
    for (auto [ease, value] : halfway) EXPECT_NEAR(Easing::Apply(ease, 0.5f), value, 1e-5);
    EXPECT_LT(Easing::Apply(Ease::InBack, 0.2f), 0) << "back curves overshoot";
    EXPECT_EQ(Easing::FromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(Easing::FromName("outback"));
}

TEST_F(TweenTest, ValuesEaseOverTheirDurationAndCompleteOnce) {
    float value = -1;
    int completed = 0;
    Tweens::To<float>(*owner, 0, 10, 1, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    engine::Vec2 position;
    Tweens::To<engine::Vec2>(*owner, {0, 0}, {4, 8}, 0.5f, [&](engine::Vec2 v) {
        position = v;
    }).SetDelay(0.5f);
    Frames(29);
    EXPECT_NEAR(value, 10 * 29 / 60.0, 1e-3);
    EXPECT_EQ(position, (engine::Vec2{0, 0})) << "still waiting out its delay";
    Frames(46);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(position, (engine::Vec2{4, 8}));
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

// Menus animate while the game is paused: real-time tweens run at time scale 0.
TEST_F(TweenTest, RealTimeTweensRunWhilePaused) {
    float game = 0, real = 0;
    engine::Time::SetTimeScale(0);
    Tweens::To<float>(*owner, 0, 1, 1, [&](float v) { game = v; });
    Tweens::To<float>(*owner, 0, 1, 1, [&](float v) {
        real = v;
    }).SetClock(engine::TweenClock::Real);
    Frames(30);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5, 1e-3);
}

// A destroyed owner's tweens end silently: its setter and completion never run again.
TEST_F(TweenTest, TweensDieWithTheirOwner) {
    auto& target = engine::SceneObject::Create("target");
    int calls = 0, completed = 0;
    engine::Tween tween = Tweens::Move(target, {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    Tweens::To<float>(target, 0, 1, 1, [&](float) { ++calls; });
    Frames(10);
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_GT(target.transform.LocalPosition().x, 0);
    engine::SceneObject::Destroy(target);
    Frame();
    int before = calls;
    Frames(120);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

// Appended tweens play one after another, joined ones together, with their
// completions in order; a killed group stops with its children.
TEST_F(TweenTest, SequencesAndParallelGroupsPlayTheirChildrenInOrder) {
    std::vector<std::string> done;
    float a = 0, b = 0, c = 0;
    auto note = [&done](const char* name) { return [&done, name] { done.push_back(name); }; };
    Tweens::Sequence(*owner)
        .Append(
            Tweens::To<float>(*owner, 0, 1, 0.5f, [&](float v) { a = v; }).OnComplete(note("a")))
        .Join(Tweens::To<float>(*owner, 0, 1, 0.25f, [&](float v) { b = v; }).OnComplete(note("b")))
        .AppendInterval(0.25f)
        .Append(
            Tweens::To<float>(*owner, 0, 1, 0.5f, [&](float v) { c = v; }).OnComplete(note("c")))
        .OnComplete(note("sequence"));
    Frames(16);  // 0.25 s in
    EXPECT_NEAR(a, 0.5, 0.05);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0) << "not started";
    Frames(45);  // 1 s in
    EXPECT_NEAR(c, 0.5, 0.05);
    Frames(40);
    EXPECT_EQ(done, (std::vector<std::string>{"b", "a", "c", "sequence"}));

    float x = 0, y = 0;
    engine::Tween group = Tweens::Parallel(*owner)
                              .Append(Tweens::To<float>(*owner, 0, 1, 1, [&](float v) { x = v; }))
                              .Append(Tweens::To<float>(*owner, 0, 1, 2, [&](float v) { y = v; }));
    Frames(31);
    EXPECT_NEAR(x, 0.5, 0.02);
    EXPECT_NEAR(y, 0.25, 0.02);
    group.Kill();
    Frames(30);
    EXPECT_NEAR(x, 0.5, 0.02);
    EXPECT_EQ(Tweens::RunningCount(), 0u);

    // A child killed alone leaves its group, which plays on without it.
    float kept = 0, killed = 0, other = 0;
    engine::Tween child = Tweens::To<float>(*owner, 0, 1, 1, [&](float v) { killed = v; });
    Tweens::Parallel(*owner)
        .Append(Tweens::To<float>(*owner, 0, 1, 1, [&](float v) { kept = v; }))
        .Append(child);
    Frames(6);
    child.Kill();
    Tweens::To<float>(*owner, 0, 1, 1, [&](float v) { other = v; });  // may take its slot
    float killedAt = killed;
    Frames(60);
    EXPECT_FLOAT_EQ(kept, 1);
    EXPECT_FLOAT_EQ(killed, killedAt);
    EXPECT_GT(other, 0.9f) << "the newcomer runs once a frame, on its own";
}

TEST_F(TweenTest, LoopsRepeatAndCompleteJumpsToTheEnd) {
    float value = 0;
    int completed = 0;
    engine::Tween forever =
        Tweens::To<float>(*owner, 0, 1, 0.5f, [&](float v) { value = v; }).SetLoops(-1);
    Frames(45);  // 0.75 s: halfway through the second round
    EXPECT_NEAR(value, 0.5, 0.02);
    EXPECT_TRUE(forever.IsRunning());
    forever.Kill();
    engine::Tween once = Tweens::To<float>(*owner, 0, 1, 10, [&](float v) {
                             value = v;
                         }).OnComplete([&] { ++completed; });
    Frame();
    once.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(once.IsRunning());
}

}  // namespace
