/*
 * Checks that the generator repeats its sequence for the same seed, that integer ranges leave out
 * the upper bound and that float ranges may reach it.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // One difference in 100 draws is enough, since two seeds may agree on single draws by
        // chance.
        differs |= x != c.Range(0, 1000);
        EXPECT_EQ(a.value(), b.value());
    }
    EXPECT_TRUE(differs);
    a.InitState(7);
    b.InitState(7);
    EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));
}

TEST(Random, IntRangeIsHalfOpenAndCoversItsValues) {
    engine::Random r(1);
    std::set<int> seen;
    // With five possible values, 2000 draws make it all but certain that each turns up.
    for (int i = 0; i < 2000; ++i) {
        int x = r.Range(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LT(x, 3);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    EXPECT_EQ(r.Range(0, 1), 0);
    // This range spans 4294967295 values, more than an int can hold.
    int big = r.Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(big, 2147483647);
}

TEST(Random, FloatRangeIsInclusive) {
    engine::Random r(3);
    for (int i = 0; i < 2000; ++i) {
        float x = r.Range(1.5f, 2.5f);
        ASSERT_GE(x, 1.5f);
        ASSERT_LE(x, 2.5f);
        // Reversed float bounds are accepted and the result lies between them, unlike with
        // integers.
        float y = r.Range(2.0f, -2.0f);
        ASSERT_GE(y, -2.0f);
        ASSERT_LE(y, 2.0f);
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
