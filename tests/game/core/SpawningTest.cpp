/*
 * Exercises SpawnManager and its neighbours with three small component kinds: one declared Pooled,
 * one declared Runtime and one that declares nothing. Spawning goes through the file-level
 * templates, and the outcome is read from the pool's inactive count, from the object's active flag
 * or from an ObjectRef, which turns false once its object is gone. Destruction and delays are
 * checked after stepping frames. PrePoolCreator, Instantiation and HealthBasedDestroy are then
 * tested with the same tools.
 */
#include <gtest/gtest.h>

#include "engine/pool/Pool.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/core/HealthBasedDestroy.h"
#include "game/core/ISpawnable.h"
#include "game/core/Instantiation.h"
#include "game/core/PooledObject.h"
#include "game/core/PrePoolCreator.h"
#include "game/core/SpawnManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::ObjectRef;
using engine::SceneObject;
using game::SpawnManager;

// A pooled kind that counts its enables, like a passenger resetting itself on spawn.
class Rider : public engine::Component, public game::ISpawnable {
public:
    // This answer decides what Despawn does: a Pooled copy is switched off and kept for reuse, a
    // Runtime copy is destroyed.
    game::SpawnType Spawning() const override { return game::SpawnType::Pooled; }
    void OnEnable() override { ++enables; }
    // Nothing resets this between lives, so a copy on its second life reads 2.
    int enables = 0;
};

// A kind that is created and destroyed, like a vehicle.
class Car : public engine::Component, public game::ISpawnable {
public:
    game::SpawnType Spawning() const override { return game::SpawnType::Runtime; }
};

// Without ISpawnable there is no spawn type to ask for, and such a copy has to be destroyed like a
// Runtime one.
class Plain : public engine::Component {};

const engine::Template<Rider> kRider("Rider",
                                     [](SceneObject& root) { root.AddComponent<Rider>(); });
const engine::Template<Car> kCar("Car", [](SceneObject& root) { root.AddComponent<Car>(); });
const engine::Template<Plain> kPlain("Plain",
                                     [](SceneObject& root) { root.AddComponent<Plain>(); });

class SpawningTest : public testing_support::EngineFixture {};

TEST_F(SpawningTest, PooledCopiesAreReusedAndSeeTheirEnableHooksAgain) {
    Rider* a = SpawnManager::Spawn(kRider, engine::Vec3{1, 2});
    Rider* b = SpawnManager::Spawn(kRider, engine::Vec3{3, 4});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    SpawnManager::Despawn(a);
    SpawnManager::Despawn(b);
    SpawnManager::Despawn(b);  // twice is harmless
    // Two, not three: if the repeated Despawn entered b again, two later spawns could be given the
    // same object.
    EXPECT_EQ(engine::Pool::InactiveCount(kRider), 2u);
    EXPECT_FALSE(a->Object().ActiveSelf());

    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform.SetPosition({10, 0});
    Rider* again =
        SpawnManager::Spawn(kRider, engine::Vec3{5, 6}, engine::Quat::Euler(30), &parent);
    // Either copy will do, so the order in which the pool hands them out is left open.
    EXPECT_TRUE(again == a || again == b);
    EXPECT_EQ(again->enables, 2);
    EXPECT_TRUE(again->Object().ActiveSelf());
    EXPECT_EQ(again->Object().Parent(), &parent);
    // The parent stands at x = 10, so a world x of 5 is a local x of -5. A position taken as local
    // would read 15 here.
    EXPECT_NEAR(again->Object().transform.Position().x, 5, 1e-5) << "placed in world space";
    EXPECT_NEAR(again->Object().transform.Rotation().z, 30, 1e-5);
    EXPECT_EQ(engine::Pool::InactiveCount(kRider), 1u);
}

TEST_F(SpawningTest, RuntimeCopiesAndUndeclaredTemplatesAreDestroyedNotPooled) {
    for (bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "declared Runtime" : "no ISpawnable");
        // The branches yield Car* and Plain*, which have no common type of their own, so one is
        // cast to the base they share.
        engine::Component* copy =
            declared ? static_cast<engine::Component*>(SpawnManager::Spawn(kCar, engine::Vec3{}))
                     : SpawnManager::Spawn(kPlain, engine::Vec3{});
        // Taken before Despawn, because copy must not be followed once its object may be gone.
        ObjectRef<SceneObject> object(&copy->Object());
        EXPECT_FALSE(SpawnManager::IsPoolType(*object));
        SpawnManager::Despawn(copy);
        Frame();
        EXPECT_FALSE(object);
    }
    EXPECT_EQ(engine::Pool::InactiveCount(kCar), 0u);
}

TEST_F(SpawningTest, DelayedDespawnHappensOnTimeEvenWhenTheAskerIsGone) {
    SceneObject& asker = SceneObject::Create("Asker");
    Car* car = SpawnManager::SpawnAndDespawnAfter(kCar, engine::Vec3{}, 2.0f);
    Rider* rider = SpawnManager::SpawnAndDespawnAfter(kRider, engine::Vec3{}, 2.0f);
    ASSERT_TRUE(car && rider);
    ObjectRef<SceneObject> carObject(&car->Object());
    SceneObject::Destroy(asker);
    // At 60 frames a second, 115 frames are about 1.92 s, just short of the 2 s delay; the ten
    // that follow bring it to about 2.08 s.
    Frames(115);
    EXPECT_TRUE(carObject);
    EXPECT_TRUE(rider->Object().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(carObject);
    EXPECT_FALSE(rider->Object().ActiveSelf());
    EXPECT_EQ(engine::Pool::InactiveCount(kRider), 1u);
}

TEST_F(SpawningTest, PrePoolCreatorWarmsPoolsUnderItself) {
    SceneObject& warmer = SceneObject::Create("Warmer");
    {
        // The batch holds back Awake until the closing brace; without it the component would wake
        // with poolObjects still empty and warm nothing.
        engine::AwakeBatch batch;  // fields first, as a scene sets them
        warmer.AddComponent<game::PrePoolCreator>().poolObjects = {{"riders", &kRider, 3}};
    }
    EXPECT_EQ(engine::Pool::InactiveCount(kRider), 3u);
    EXPECT_EQ(warmer.ChildCount(), 3u);
    Rider* first = SpawnManager::Spawn(kRider, engine::Vec3{});
    // No parent was passed, so leaving the pool also detaches the copy from the warmer, whose
    // child count drops from 3 to 2.
    EXPECT_EQ(first->Object().Parent(), nullptr);
    EXPECT_EQ(warmer.ChildCount(), 2u);
}

TEST_F(SpawningTest, InstantiateAndDeleteMakesAPlainCopyThatDiesOnTime) {
    // Rider is declared Pooled, yet this path bypasses the pool: after 55 frames (about 0.92 s)
    // the copy lives, after 65 (about 1.08 s) it is destroyed.
    Rider* copy = game::Instantiation::InstantiateAndDelete(kRider, engine::Vec3{}, 1.0f);
    ObjectRef<SceneObject> object(&copy->Object());
    Frames(55);
    EXPECT_TRUE(object);
    Frames(10);
    EXPECT_FALSE(object) << "destroyed, not pooled";
    EXPECT_EQ(engine::Pool::InactiveCount(kRider), 0u);
}

struct HealthCase {
    bool selfDestroy;
    float damage;
    float expectedHealth;
    bool expectDestroyed;
};

TEST_F(SpawningTest, HealthIsClampedAndCanDestroyItsObject) {
    // Health starts at 100. Damage of 150 would give -50 and is clamped to 0, 30 leaves 70, and
    // -50 would give 150 but is clamped to 100. Reaching 0 destroys the object only when
    // SelfDestroy is set.
    for (HealthCase c : {HealthCase{true, 150, 0, true}, HealthCase{false, 150, 0, false},
                         HealthCase{true, 30, 70, false}, HealthCase{true, -50, 100, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "selfDestroy " << c.selfDestroy << ", damage " << c.damage);
        SceneObject& object = SceneObject::Create("Target");
        auto& health = object.AddComponent<game::HealthBasedDestroy>();
        health.SelfDestroy = c.selfDestroy;
        ObjectRef<SceneObject> ref(&object);
        Frame();
        EXPECT_EQ(health.Health, 100);
        health.Hit(c.damage);
        EXPECT_EQ(health.Health, c.expectedHealth);
        Frame();
        EXPECT_EQ(!ref, c.expectDestroyed);
    }
}

}  // namespace
