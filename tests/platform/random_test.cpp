/*
 * Draws many numbers from seeded generators and checks that they stay in range, that a whole range
 * yields both its ends, and that equal seeds give equal sequences.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random/random.h"

namespace {

TEST(Random, WholeRangesIncludeBothEnds) {
    fs::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.RangeInclusive(4, 11);
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 11);
        seen.insert(v);
    }
    // From 4 to 11 inclusive is eight values, and 5000 draws leave practically no chance of
    // missing one.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(Random, FloatRangesStayInside) {
    fs::Random r(7);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Range(0.25f, 1.25f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 1.25f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f);
    }
}

TEST(Random, ASeedRepeatsItsSequence) {
    fs::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.RangeInclusive(0, 1000);
        EXPECT_EQ(x, b.RangeInclusive(0, 1000));
        // One differing draw in the hundred is enough; single matches between the seeds may occur
        // by chance.
        differs |= x != c.RangeInclusive(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
