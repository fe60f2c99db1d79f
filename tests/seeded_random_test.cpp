// The one seeded generator and the one lower-case helper the game shares.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/utils/ParkMillerRandom.h"
#include "api/utils/StringUtility.h"

using slush::ParkMillerRandom;

TEST(ParkMillerRandom, StepsTheMinimalStandardSequenceExactly) {
  // Park and Miller's published check: from 1, the 10,000th state is 1043618065.
  std::int64_t state = 1;
  const double first = ParkMillerRandom::next(state);
  EXPECT_EQ(state, 16807);
  // The fraction is the new state over the modulus plus a tiny offset, so even a state of 0 would
  // give a result above 0.
  EXPECT_DOUBLE_EQ(first, 16807.0 / 2147483647.0 + 0.000000000233);
  ParkMillerRandom::next(state);
  EXPECT_EQ(state, 282475249);
  // Two steps are already done, so i from 2 to 9999 adds the other 9,998.
  for (int i = 2; i < 10000; ++i) ParkMillerRandom::next(state);
  EXPECT_EQ(state, 1043618065);
  // Any state, however large or negative, is brought into range first.
  for (std::int64_t odd : {std::int64_t{-5}, std::int64_t{2147483647} * 3 + 1, INT64_MIN, INT64_MAX}) {
    // next() advances its argument in place, so a copy leaves odd intact for the failure messages.
    std::int64_t s = odd;
    const double r = ParkMillerRandom::next(s);
    EXPECT_GE(s, 0) << odd;
    EXPECT_LT(s, ParkMillerRandom::MODULUS) << odd;
    EXPECT_GT(r, 0) << odd;
    EXPECT_LT(r, 1) << odd;
  }
}

TEST(ParkMillerRandom, NumberSeedsTakeTheirWholePartInRange) {
  struct Case {
    double seed;
    std::int64_t state;
  };
  // The fraction is dropped (7.9 gives 7), a negative seed wraps up by the modulus (2147483647 - 5
  // = 2147483642) and the modulus itself wraps to 0. NaN and infinity have no whole part and give
  // 0.
  for (const Case& c : std::initializer_list<Case>{{7.9, 7},
                                                   {-5, 2147483642},
                                                   {2147483647, 0},
                                                   {1e18, static_cast<std::int64_t>(std::fmod(1e18, 2147483647.0))},
                                                   {std::nan(""), 0},
                                                   {std::numeric_limits<double>::infinity(), 0}})
    EXPECT_EQ(ParkMillerRandom::fromNumber(c.seed), c.state) << c.seed;
}

TEST(StringUtility, LowerCaseTouchesOnlyAsciiLetters) {
  EXPECT_EQ(slush::StringUtility::toLowerCase("HiGh"), "high");
  EXPECT_EQ(slush::StringUtility::toLowerCase("CheatRank 12!"), "cheatrank 12!");
  // The two bytes encode one accented capital, which Unicode lowering would turn into \xC3\xA4;
  // only the ZZ may change.
  EXPECT_EQ(slush::StringUtility::toLowerCase("\xC3\x84ZZ"), "\xC3\x84zz");  // UTF-8 kept as it is
  EXPECT_EQ(slush::StringUtility::toLowerCase(""), "");
}
