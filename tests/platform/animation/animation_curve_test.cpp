#include <cmath>

#include <gtest/gtest.h>

#include "platform/animation/animation_curve.h"

namespace platform {
namespace {

struct CurveCase {
  float time;
  float value;
};

// An ease from (0, 0) to (1, 1) with flat ends, and a rise back to 0 at 3 on slopes of -1.
const AnimationCurve kCurve{{Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}, Keyframe{3, 0, -1, -1}}};

class AnimationCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
  EXPECT_NEAR(kCurve.Evaluate(GetParam().time), GetParam().value, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Times, AnimationCurveTest,
    ::testing::Values(CurveCase{-5, 0}, CurveCase{0, 0}, CurveCase{0.5f, 0.5f},  // smoothstep's middle
                      CurveCase{0.25f, 0.15625f}, CurveCase{1, 1},
                      // s = 0.5 over a span of 2: 0.5 * 1 + 0.125 * 2 * 0 + 0.5 * 0 - 0.125 * 2 * -1
                      CurveCase{2, 0.75f}, CurveCase{3, 0}, CurveCase{99, 0}, CurveCase{NAN, 0}));

TEST(AnimationCurve, LinearAndDegenerateCurves) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  for (float t : {0.0f, 0.1f, 0.37f, 0.9f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
  EXPECT_EQ((AnimationCurve{{Keyframe{2, 7, 1, 1}}}).Evaluate(-1), 7);
  EXPECT_EQ((AnimationCurve{{Keyframe{2, 7, 1, 1}}}).Evaluate(9), 7);
  // Two keys at one time: a step.
  const AnimationCurve step{{Keyframe{0, 0, 0, 0}, Keyframe{1, 0, 0, 0}, Keyframe{1, 5, 0, 0}}};
  EXPECT_EQ(step.Evaluate(1.5f), 5);
}

TEST(AnimationCurve, KeysOutOfOrderAreAnError) {
  const AnimationCurve bad{{Keyframe{0, 0, 0, 0}, Keyframe{2, 1, 0, 0}, Keyframe{1, 2, 0, 0}}};
  EXPECT_THROW(bad.Evaluate(1.5f), std::invalid_argument);
}

}  // namespace
}  // namespace platform
