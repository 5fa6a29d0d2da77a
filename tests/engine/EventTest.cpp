/*
 * Checks how events treat their subscribers and how object handles behave once their object is
 * gone. The tests share the rule that a destroyed object lives on until the end of the frame, so
 * they run a frame before they expect its handlers or handles to be dead.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Event;
using engine::SceneObject;

class EventTest : public testing_support::EngineFixture {};

TEST_F(EventTest, RaisesTheSubscribersPresentWhenRaisedInOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the value
    // assigned further down.
    engine::SubscriptionId b = 0;
    event.Subscribe([&](int v) {
        calls.push_back("A" + std::to_string(v));
        event.Unsubscribe(b);  // B was present at the raise: still called this time
        event.Subscribe([&](int w) { calls.push_back("C" + std::to_string(w)); });
    });
    b = event.Subscribe([&](int v) { calls.push_back("B" + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1"}));
    calls.clear();
    event.Raise(2);
    // A adds a handler at each raise, but the one added during this raise has to wait, so C2
    // appears once and not twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"A2", "C2"}));
}

TEST_F(EventTest, SkipsHandlersWhoseOwnerIsDestroyed) {
    Event<> event;
    int calls = 0;
    SceneObject& owner = SceneObject::Create("Owner");
    event.Subscribe(owner, [&] { ++calls; });
    event.Raise();
    SceneObject::Destroy(owner);
    Frame();
    event.Raise();
    EXPECT_EQ(calls, 1);
    Event<> silent;
    silent.Raise();  // nobody listening: nothing happens
}

TEST_F(EventTest, HandlesReadAsNoneOnceTheirObjectIsGoneEvenWhenTheSlotIsReused) {
    SceneObject& first = SceneObject::Create("First");
    engine::ObjectRef<SceneObject> ref(&first);
    EXPECT_EQ(ref.Get(), &first);
    SceneObject::Destroy(first);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(ref);
    SceneObject& second = SceneObject::Create("Second");  // takes the freed slot
    // The old handle must not take the new object in the same slot for its own.
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::ObjectRef<SceneObject>(&second).Get(), &second);
}

}  // namespace
