#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

// A button's pulse: Idle, a trigger plays Pulse (scale up and back), which returns to
// Idle when it ends; Blink steps through two pictures.
std::shared_ptr<engine::AnimatorController> Pulse() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "pulse";
    c->initial = "Idle";
    engine::AnimationState idle{"Idle", 0, false, "", {}, {}};
    engine::AnimationState pulse{"Pulse", 0.5f, false, "Idle", {}, {}};
    engine::AnimationTrack scale{"scale", 1, engine::Ease::Linear, {}};
    scale.keys = {{0, {1}}, {0.25f, {2}}, {0.5f, {1}}};
    pulse.tracks.push_back(scale);
    engine::AnimationState blink{"Blink", 1, true, "", {}, {{"art", {"on", "off"}}}};
    c->states = {idle, pulse, blink};
    c->transitions = {{"", "Pulse", "Pulse"}, {"Idle", "Blink", "Blink"}};
    return c;
}

class AnimatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        animator = &engine::SceneObject::Create("button").AddComponent<engine::Animator>();
        animator->Bind("scale", [this](const float* v) { scale = v[0]; });
        animator->BindFrames("art", [this](const std::string& art) { shown.push_back(art); });
        animator->OnStateEnded.Subscribe([this](const std::string& s) { ended.push_back(s); });
        animator->SetController(Pulse());
        Frame();
    }
    engine::Animator* animator = nullptr;
    float scale = 0;
    std::vector<std::string> shown;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, TriggersPlayStatesThatEaseTheirTracksAndSayWhenTheyEnd) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Pulse");
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    Frames(15);  // 0.25 s
    EXPECT_NEAR(scale, 2, 1e-3);
    Frames(16);
    EXPECT_EQ(ended, (std::vector<std::string>{"Pulse"}));
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the state's next";
    EXPECT_FLOAT_EQ(scale, 1);
}

// A trigger waits for a state that has a transition for it; Play starts any state.
TEST_F(AnimatorTest, TriggersWaitForTheirStateAndFramesStepThroughPictures) {
    animator->Play("Pulse");
    animator->SetTrigger("Blink");  // only from Idle
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    EXPECT_TRUE(animator->TriggerSet("Blink"));
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), "Blink");
    EXPECT_FALSE(animator->TriggerSet("Blink"));
    Frames(90);  // a second and a half of a looping one-second state
    EXPECT_EQ(shown, (std::vector<std::string>{"on", "off", "on", "off"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Pulse"})) << "a loop never ends";
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentState(), "Blink");
    Frame();
    EXPECT_EQ(shown.size(), 4u) << "an unknown state changes nothing";
}

// Each state looks its bindings up once; one bound while it plays is found too.
TEST_F(AnimatorTest, ABindingMadeWhileAStatePlaysIsSet) {
    auto& late = engine::SceneObject::Create("late").AddComponent<engine::Animator>();
    late.SetController(Pulse());
    late.Play("Pulse");
    float lateScale = 0;
    late.Bind("scale", [&lateScale](const float* v) { lateScale = v[0]; });
    Frames(15);
    EXPECT_NEAR(lateScale, 2, 1e-3);
    engine::SceneObject::Destroy(late.Object());
    Frame();
}

TEST_F(AnimatorTest, RealTimeAnimatorsPlayWhilePaused) {
    animator->Clock = engine::TweenClock::Real;
    engine::Time::SetTimeScale(0);
    animator->SetTrigger("Pulse");
    Frames(16);
    EXPECT_NEAR(scale, 2, 0.1);
}

}  // namespace
