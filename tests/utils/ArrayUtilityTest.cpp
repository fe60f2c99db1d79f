/*
 * Checks small helpers that need no game objects: copying and picking from arrays, rounding,
 * random numbers and the quadratic easing curves. Each test calls them directly with plain values
 * and compares the results with worked numbers, so the tests share no state and may run in any
 * order.
 */
#include "api/utils/ArrayUtility.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "api/utils/MathUtility.h"
#include "api/utils/QuadraticEase.h"

namespace slush {
namespace {

TEST(ArrayUtility, CopyMultiArrayCopiesNestedArrays) {
  rt::Value source = rt::Value::array({rt::Value::array({1, 2}), rt::Value::array({3}), "text"});
  rt::Value copy = ArrayUtility::copyMultiArray(source);
  EXPECT_EQ(copy, source);
  // The copy is changed at its innermost, middle and outer level in turn. If any level were
  // shared, the source would change with it.
  copy.atMut(0).atMut(1) = 99;
  copy.atMut(1).push(4);
  copy.push(5);
  EXPECT_EQ(source, rt::Value::array({rt::Value::array({1, 2}), rt::Value::array({3}), "text"}));
  // Input that is not an array, here undefined and an object, gives an empty array.
  EXPECT_EQ(ArrayUtility::copyMultiArray(rt::Value()), rt::Value::array());
  EXPECT_EQ(ArrayUtility::copyMultiArray(rt::Value::object()), rt::Value::array());
}

TEST(ArrayUtility, GetRandomPicksAnElementOrNothing) {
  EXPECT_FALSE(ArrayUtility::getRandom(std::vector<int>{}).has_value());
  EXPECT_TRUE(ArrayUtility::getRandom(rt::Value::array()).isUndefined());
  const std::vector<int> list{4, 5, 6};
  for (int i = 0; i < 20; ++i) {
    std::optional<int> pick = ArrayUtility::getRandom(list);
    ASSERT_TRUE(pick.has_value());
    EXPECT_NE(std::find(list.begin(), list.end(), *pick), list.end());
  }
  // floor(r × length), kept inside the list.
  EXPECT_EQ(ArrayUtility::pickIndex(3, 0.0), 0u);
  // 0.34 × 3 = 1.02, which floors to 1. At 1.0 the product is 3, one past the end, so it is held
  // at 2.
  EXPECT_EQ(ArrayUtility::pickIndex(3, 0.34), 1u);
  EXPECT_EQ(ArrayUtility::pickIndex(3, 0.9999999), 2u);
  EXPECT_EQ(ArrayUtility::pickIndex(3, 1.0), 2u);
}

TEST(MathUtility, RoundHalfUp) {
  // Halves go up, towards positive infinity, on both sides of zero: 2.5 gives 3 but -2.5 gives -2.
  const std::pair<double, double> cases[] = {{2.5, 3},   {2.4999, 2}, {-2.5, -2},
                                             {-2.6, -3}, {-0.5, 0},   {1608.0000001, 1608}};
  for (auto [x, rounded] : cases) EXPECT_EQ(MathUtility::roundHalfUp(x), rounded) << x;
  for (int i = 0; i < 20; ++i) {
    double r = MathUtility::random();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

// The arguments are time, start, change and duration. Half way, ease-out has covered 1 - 0.5² =
// 0.75 of the change and ease-in 0.5² = 0.25, so ease-in gives 10 + 5 = 15.
TEST(QuadraticEase, Curves) {
  // b = 10, c = 20, d = 4
  EXPECT_DOUBLE_EQ(QuadraticEase::easeOut(2, 10, 20, 4), 10 + 0.75 * 20);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeOut(0, 10, 20, 4), 10);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeOut(4, 10, 20, 4), 30);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeIn(2, 10, 20, 4), 15);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeIn(4, 10, 20, 4), 30);
  // At a quarter of the time the joined curve has covered 2 × 0.25² = 0.125 of the change, hence
  // 12.5; at three quarters it mirrors this with 0.875, hence 27.5.
  EXPECT_DOUBLE_EQ(QuadraticEase::easeInOut(1, 10, 20, 4), 12.5);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeInOut(2, 10, 20, 4), 20);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeInOut(3, 10, 20, 4), 27.5);
  EXPECT_DOUBLE_EQ(QuadraticEase::easeInOut(4, 10, 20, 4), 30);
  // Not clamped: past the duration the curve goes on.
  EXPECT_DOUBLE_EQ(QuadraticEase::easeIn(8, 0, 1, 4), 4);
}

}  // namespace
}  // namespace slush
