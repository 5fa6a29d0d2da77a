/*
 * Checks scene loading, component lookup and world transforms on small object trees. SetUp
 * registers three scenes, S0 to S2, whose builders create one root object each. Load requests are
 * followed by a frame, since they take effect there and not in the call. The lookup and transform
 * tests load no scene and build their objects directly.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;

class SceneManagerTest : public testing_support::EngineFixture {
protected:
    // The base set-up runs first, before scenes are registered. Each builder copies i, because it
    // runs at load time, long after the loop has ended.
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            SceneManager::Register(i, "S" + std::to_string(i), [i](Scene&) {
                SceneObject::Create("Root" + std::to_string(i));
            });
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneAndAnnouncesTheNewActiveOne) {
    std::vector<std::string> announced;
    SceneManager::OnActiveSceneChanged().Subscribe(
        [&](Scene& s) { announced.push_back(s.Name()); });
    SceneManager::LoadScene(0);
    Frame();
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Frame();
    ASSERT_EQ(SceneManager::LoadedSceneCount(), 2u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "S0")
        << "an additive load keeps the active scene";
    // The builder names no scene, and S0 is still the active one, so this shows that new objects
    // go to the scene being built.
    EXPECT_NE(SceneManager::LoadedScene(1).FindRoot("Root1"), nullptr)
        << "built into the added scene";

    SceneManager::LoadScene(2);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "S0") << "loads wait for the next frame";
    Frame();
    ASSERT_EQ(SceneManager::LoadedSceneCount(), 1u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "S2");
    // S2's own root and nothing else: neither Root0 nor Root1 was carried over.
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 1u);
    // The additive load of S1 is missing because it did not change the active scene.
    EXPECT_EQ(announced, (std::vector<std::string>{"S0", "S2"}));
}

TEST_F(SceneManagerTest, BackgroundLoadTakesAFewFramesThenCompletesOnce) {
    auto operation = SceneManager::LoadSceneAsync(1);
    int completed = 0;
    operation->OnCompleted.Subscribe([&] { ++completed; });
    std::vector<float> progress;
    // Uses up all the frames a background load is allowed. Finishing early would end the loop and
    // fail the check right after it.
    for (int i = 0; i < SceneManager::kBackgroundLoadFrames && !operation->IsDone(); ++i) {
        Frame();
        progress.push_back(operation->Progress());
    }
    EXPECT_FALSE(operation->IsDone());
    // Equal neighbours pass, so progress may pause but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.back(), 1.0f);
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "S1");
    // More frames after the end, to catch a completion that is announced again.
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoadsAndUnknownScenesAreRefused) {
    SceneManager::LoadScene(0);
    Frame();
    SceneObject& keeper = SceneObject::Create("Keeper");
    SceneObject& child = SceneObject::Create("Child", &keeper);
    SceneManager::DontDestroyOnLoad(child);  // takes the whole tree from its root
    // The references turn false once their object is gone, so they can tell whether the pair
    // outlived the load.
    engine::ObjectRef<SceneObject> keeperRef(&keeper), childRef(&child);
    int errors = 0;
    engine::Log::OnMessage().Subscribe(
        [&](const engine::LogMessage& m) { errors += m.type == engine::LogType::Error; });
    // No scene has index 99. The request must log one error and leave the valid one that follows
    // unharmed.
    SceneManager::LoadScene(99);
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "S1");
    EXPECT_TRUE(keeperRef && childRef);
    // The call was made on the child, so finding its parent here shows that the whole tree moved.
    EXPECT_EQ(&keeper.GetScene(), &SceneManager::PersistentScene());
    EXPECT_EQ(&child.GetScene(), &SceneManager::PersistentScene());
}

// Empty components that serve as labels: the lookups are judged by which instance they return.
class Marker : public engine::Component {};
class Other : public engine::Component {};

TEST_F(SceneManagerTest, ComponentLookupSearchesTheObjectThenChildrenOrParents) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &middle);
    Marker& onLeaf = leaf.AddComponent<Marker>();
    Marker& onRoot = root.AddComponent<Marker>();
    middle.AddComponent<Other>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onRoot) << "self first";
    EXPECT_EQ(middle.GetComponentInChildren<Marker>(), &onLeaf);
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), middle.GetComponent<Other>());
    // Middle has an Other, but a plain GetComponent does not look into children.
    EXPECT_EQ(root.GetComponent<Other>(), nullptr);
    leaf.SetActive(false);
    // An inactive object is passed over unless the caller asks for those too, as the next check
    // does.
    EXPECT_EQ(middle.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Marker>(true), &onLeaf);
}

// Not a component, so it stands for an interface. Its data member makes a wrongly adjusted pointer
// show up as a wrong value.
struct Greeter {
    virtual ~Greeter() = default;
    int loudness = 7;
};
class Base : public engine::Component {};
// With two bases, the Greeter part does not start where the Base part does, so a lookup must
// convert the pointer and not merely reinterpret it.
class Derived : public Base, public Greeter {};
template <int N>
class Numbered : public engine::Component {};

// Lookups remember which concrete types are which, so each is asked twice, and past the
// number of types they remember.
TEST_F(SceneManagerTest, ComponentLookupFindsBasesAndInterfacesAtTheirOwnAddresses) {
    SceneObject& plain = SceneObject::Create("Plain");
    Base& base = plain.AddComponent<Base>();
    SceneObject& both = SceneObject::Create("Both");
    Derived& derived = both.AddComponent<Derived>();
    // The first round can fill the remembered answers and the second can read them. Misses are
    // asked twice too, since a wrong yes would be as bad as a wrong no.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(plain.GetComponent<Base>(), &base);
        EXPECT_EQ(plain.GetComponent<Derived>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Greeter>(), nullptr);
        EXPECT_EQ(both.GetComponent<Base>(), static_cast<Base*>(&derived));
        EXPECT_EQ(both.GetComponent<Derived>(), &derived);
        // Stops the test on a mismatch, because the next line reads through this pointer.
        ASSERT_EQ(both.GetComponent<Greeter>(), static_cast<Greeter*>(&derived));
        EXPECT_EQ(both.GetComponent<Greeter>()->loudness, 7);
    }
    SceneObject& many = SceneObject::Create("Many");
    // The pack expands to Numbered<0> to Numbered<39>, so one object gets 40 different component
    // types.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (many.AddComponent<Numbered<N>>(), ...);
        EXPECT_EQ(many.GetComponents<engine::Component>().size(), sizeof...(N));
        EXPECT_EQ(many.GetComponents<Numbered<39>>().size(), 1u);
        EXPECT_EQ(many.GetComponent<Base>(), nullptr);
    }
    (std::make_integer_sequence<int, 40>());
    // The same object has just answered null for Base. That answer must not stick once a matching
    // component is added.
    many.AddComponent<Derived>();
    EXPECT_NE(many.GetComponent<Base>(), nullptr);
    EXPECT_NE(many.GetComponent<Greeter>(), nullptr);
}

TEST_F(SceneManagerTest, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform.SetPosition({2, 0});
    parent.transform.SetRotation(engine::Quat::Euler(90));
    SceneObject& object = SceneObject::Create("Object");
    object.transform.SetPosition({2, 1});
    object.SetParent(&parent);
    // The object sits at offset (0, 1) from a parent turned by 90 degrees. Turned back, that
    // offset is (1, 0), and a local angle of -90 cancels the parent's.
    EXPECT_NEAR(object.transform.LocalPosition().x, 1, 1e-5);
    EXPECT_NEAR(object.transform.LocalPosition().y, 0, 1e-5);
    EXPECT_NEAR(object.transform.Position().y, 1, 1e-5);
    EXPECT_NEAR(object.transform.Right().x, 1, 1e-5) << "keeps its world rotation too";
    EXPECT_NEAR(object.transform.LocalRotation().z, -90, 1e-5);
    // With false the local values are kept instead, so the local (1, 0) becomes the world place
    // and x drops from 2 to 1.
    object.SetParent(nullptr, false);
    EXPECT_NEAR(object.transform.Position().x, 1, 1e-5);
}

// World values are kept between reads: every change above an object must reach it, and
// a kept value must be exactly what working it out afresh gives.
TEST_F(SceneManagerTest, KeptWorldPlacesFollowEveryChangeAbove) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &middle);
    middle.transform.SetLocalPosition({1, 0});
    leaf.transform.SetLocalPosition({1, 0});
    SceneObject& other = SceneObject::Create("Other");
    other.transform.SetLocalPosition({0, 5});
    // Steps build on one another, so their order matters: each expected place includes all the
    // changes before it.
    struct Step {
        const char* change;
        std::function<void()> apply;
        engine::Vec2 leafAt;
    };
    const Step steps[] = {
        {"read before any change", [] {}, {2, 0}},
        {"root moved",
         [&] {
             root.transform.SetPosition({3, 0});
         },
         {5, 0}},
        {"root turned", [&] { root.transform.SetRotation(engine::Quat::Euler(90)); }, {3, 2}},
        {"root scaled",
         [&] {
             root.transform.SetLocalScale({2, 2, 1});
         },
         {3, 4}},
        {"middle moved",
         [&] {
             // The leaf is now 1 from the root in local terms. Scaled by 2 and turned upwards,
             // that is (3, 0) + (0, 2).
             middle.transform.SetLocalPosition({0, 0});
         },
         {3, 2}},
        {"middle put under another", [&] { middle.SetParent(&other, false); }, {1, 5}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Reading here also leaves a kept value behind, which the next step must then make out of
        // date. The first row changes nothing and exists for that purpose.
        engine::Vec3 at = leaf.transform.Position();
        EXPECT_NEAR(at.x, step.leafAt.x, 1e-5);
        EXPECT_NEAR(at.y, step.leafAt.y, 1e-5);
        engine::Vec3 fresh = middle.transform.TransformPoint(leaf.transform.LocalPosition());
        // Compared exactly, unlike the checks against hand-worked places, because both sides
        // should come from the same arithmetic.
        EXPECT_EQ(at.x, fresh.x);
        EXPECT_EQ(at.y, fresh.y);
        engine::Vec3 back = middle.transform.InverseTransformPoint(at);
        EXPECT_NEAR(back.x, leaf.transform.LocalPosition().x, 1e-5) << "and back into local space";
        EXPECT_NEAR(back.y, leaf.transform.LocalPosition().y, 1e-5);
    }
}

}  // namespace
