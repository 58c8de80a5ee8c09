/*
 * Replaces the random source with its two extremes to check which ends of a range can be drawn.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Random, IntegerRangeExcludesItsTopAndFloatRangeIncludesIt) {
    Random::SetSource([] { return 1.0; });
    // 2 + 1.0 * 3 would give 5, which the integer range excludes, so the result is held at 4.
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::SetSource([] { return 0.0; });
    EXPECT_EQ(Random::Range(2, 5), 2);
}

}  // namespace engine
