/*
 * Checks that the generator repeats for a given seed, covers ranges evenly and copes with the
 * narrowest and widest ones. The state is shared and static, so tests that depend on the sequence
 * seed it first.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace engine;

namespace {

TEST(RandomTest, SameSeedSameSequence) {
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::RangeInclusive(450, 499));
    v.push_back(static_cast<int>(Random::Range(0.0f, 1000.0f)));
    return v;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST(RandomTest, InclusiveRangesReachBothEndsEvenly) {
  Random::InitState(99);
  std::map<int, int> seen;
  for (int i = 0; i < 50000; ++i) ++seen[Random::RangeInclusive(450, 499)];
  ASSERT_EQ(seen.size(), 50u);
  EXPECT_EQ(seen.begin()->first, 450);
  EXPECT_EQ(seen.rbegin()->first, 499);
  // 50000 draws over 50 values average 1000 each; 200 is the slack allowed for chance.
  for (auto& [value, count] : seen) EXPECT_NEAR(count, 1000, 200) << value;
}

TEST(RandomTest, DegenerateRanges) {
  EXPECT_EQ(Random::RangeInclusive(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The integer Range leaves out its upper end, so 3 is the only possible result.
  EXPECT_EQ(Random::Range(3, 4), 3);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    // The full int range holds 2^32 values, a count that does not fit in 32 bits. The call just
    // has to return.
    int r = Random::RangeInclusive(-2147483647 - 1, 2147483647);
    (void)r;
  }
}

}  // namespace
