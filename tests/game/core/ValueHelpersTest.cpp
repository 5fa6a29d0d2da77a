/*
 * Checks the numeric helpers against worked results and the random ones by their limits over many
 * draws. Plain tests suffice, as no scene or frame is needed. Tests that depend on chance seed the
 * engine's generator first, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random/Random.h"
#include "game/core/ArrayHelper.h"
#include "game/core/NumberHelper.h"
#include "game/core/Range.h"
#include "game/core/RangeInt.h"
#include "game/core/RotationHelper.h"
#include "game/core/WeightedRandomSelector.h"

namespace {

using game::NumberHelper;

struct NumberCase {
    // Printed when a row fails, since the loop's own line would not tell which case it was.
    const char* expression;
    float actual;
    float expected;
};

TEST(ValueHelpers, WrapAndMapNumbers) {
    // LoopInt counts both ends: in 3 to 5 there are three values, so 7 goes 6 to 3, 7 to 4.
    // LoopFloat uses the same period of max - min + 1, so over 0 to 2 it repeats every 3 and -0.5
    // becomes 2.5. The longest Map is 10 * (3 - 2) / (4 - 2) = 5.
    const NumberCase cases[] = {
        {"LoopInt(5, 0, 4)", float(NumberHelper::LoopInt(5, 0, 4)), 0},
        {"LoopInt(-1, 0, 4)", float(NumberHelper::LoopInt(-1, 0, 4)), 4},
        {"LoopInt(7, 3, 5)", float(NumberHelper::LoopInt(7, 3, 5)), 4},
        {"LoopFloat(3.5, 0, 2)", NumberHelper::LoopFloat(3.5f, 0, 2), 0.5f},
        {"LoopFloat(-0.5, 0, 2)", NumberHelper::LoopFloat(-0.5f, 0, 2), 2.5f},
        {"LoopIndex(-1, 4)", float(game::ArrayHelper::LoopIndex(-1, 4)), 3},
        {"LoopIndex(9, 4)", float(game::ArrayHelper::LoopIndex(9, 4)), 1},
        {"Map(3, 4)", NumberHelper::Map(3, 4), 0.75f},
        {"Map(10, 3, 4)", NumberHelper::Map(10, 3, 4), 7.5f},
        {"Map(10, 3, 2, 4)", NumberHelper::Map(10, 3, 2, 4), 5},
        {"CalculateAngle((0, 1), degrees)", NumberHelper::CalculateAngle({0, 1}, true), 90},
        {"Range(2, 5).Clamp(7)", game::Range(2, 5).Clamp(7), 5},
        {"Range(2, 5).Clamp(1)", game::Range(2, 5).Clamp(1), 2},
        {"RangeInt(1, 3).Clamp(-4)", game::RangeInt(1, 3).Clamp(-4), 1},
    };
    for (const NumberCase& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4) << c.expression;
    EXPECT_TRUE(game::Range(2, 5).LieWithin(5));
    EXPECT_FALSE(game::Range(2, 5).LieWithin(5.01f));
    EXPECT_EQ(game::Range(2, 5.5f).ToString(), "[Range 2 To 5.5]");
    EXPECT_EQ(game::RangeInt(1, 3).ToString(), "[Range 1 To 3]");
}

TEST(ValueHelpers, RandomRangesReachBothEndsAndNothingElse) {
    engine::Random::Seed(7);
    std::set<int> seen;
    // With three equally likely values, 300 draws would practically never miss one, so both ends
    // must turn up.
    for (int i = 0; i < 300; ++i) seen.insert(game::RangeInt(1, 3).GetRandom());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(game::Range(2, 5).LieWithin(game::Range(2, 5).GetRandom()));
}

TEST(ValueHelpers, LookTowardsTheNegatedDirectionPointsPlusXAlongIt) {
    // The call turns +X away from its argument, so the wanted direction is passed negated: (0, -1,
    // 0) gives 90 degrees, which is up.
    engine::Quat up = game::RotationHelper::LookTowards2D(-engine::Vec3(0, 1, 0));
    EXPECT_NEAR(up.z, 90, 1e-4);
    engine::Vec3 axis = up.Rotate({1, 0, 0});
    EXPECT_NEAR(axis.x, 0, 1e-5);
    EXPECT_NEAR(axis.y, 1, 1e-5);
    EXPECT_NEAR(game::RotationHelper::CalculateAngleBetween2D({1, 1}, {1, 3}), 90, 1e-4);
}

TEST(WeightedRandomSelector, NeverPicksAnItemMoreThanThreeTimesInARow) {
    engine::Random::Seed(3);
    game::WeightedRandomSelector<char> selector({'A', 'B'});
    // Matches neither item, so the first pick starts a run of 1.
    char last = 0;
    int run = 0;
    for (int i = 0; i < 5000; ++i) {
        char pick = selector.Select();
        run = pick == last ? run + 1 : 1;
        last = pick;
        ASSERT_LE(run, 3) << "at selection " << i;
        int sum = 0;
        for (int w : selector.Weights()) {
            ASSERT_GE(w, 0);
            ASSERT_LE(w, 3);
            sum += w;
        }
        // Checked after each pick, so a total that drifts from the weights is caught at the step
        // where it happens.
        ASSERT_EQ(sum, selector.Sum());
    }
}

TEST(WeightedRandomSelector, AfterThreePicksOfOneTheOtherIsCertain) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        game::WeightedRandomSelector<char> selector({'A', 'B'});
        std::string picks;
        // The length is tested first, because size() - 3 would wrap round below three picks and
        // substr would throw.
        while (picks.size() < 3 || picks.substr(picks.size() - 3) != "AAA") {
            picks += selector.Select();
            if (picks.size() > 500) break;
        }
        if (picks.size() > 500) continue;  // this seed never ran three As
        EXPECT_EQ(selector.Select(), 'B') << "seed " << seed;
    }
}

TEST(WeightedRandomSelector, ASingleItemIsAlwaysReturnedEvenAtZeroWeight) {
    game::WeightedRandomSelector<int> selector({42});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(selector.Select(), 42);
    // The weight is used up at this point, so the next call has nothing to draw from and takes the
    // fallback.
    EXPECT_EQ(selector.Sum(), 0);
    EXPECT_EQ(selector.Select(), 42) << "nothing chosen: the first item, weight back to 1";
    EXPECT_EQ(selector.Weights()[0], 1);
}

}  // namespace
