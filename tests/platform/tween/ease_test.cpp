/*
 * Checks the ease curves through Evaluate: exact ends, clamping outside 0 to 1, known points, and
 * the symmetry between the In, Out and InOut forms of a family. Apart from the hand-written
 * points, the curves come from the enum's own entry table, so a curve added there comes under the
 * end checks by itself. The symmetry test also leans on the order of that table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/tween/ease.h"

namespace {

using platform::Ease;
using platform::Evaluate;

constexpr auto kEntries = platform::EnumEntries(Ease{});

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (const auto& entry : kEntries) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(Evaluate(entry.value, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(entry.value, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(entry.value, -0.5f), 0.0f) << "progress is clamped below";
    EXPECT_EQ(Evaluate(entry.value, 1.5f), 1.0f) << "progress is clamped above";
    // No jump at either end: the formulas meet their exact end values.
    EXPECT_NEAR(Evaluate(entry.value, 1e-6f), 0.0f, 0.01f);
    // InCirc is vertical at its end and still about 0.0014 below 1 here, which the tolerance
    // allows.
    EXPECT_NEAR(Evaluate(entry.value, 1.0f - 1e-6f), 1.0f, 0.01f);
  }
}

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownValuesOfTheStandardCurves) {
  const Point points[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.25f, 0.47265625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  // The bounce points build on one another: OutBounce at 0.5 is 0.765625, so InBounce there is 1 -
  // 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875.
  for (const Point& p : points) {
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f)
        << platform::EnumName(p.ease) << " at " << p.t;
  }
}

// Each family's Out curve is its In curve turned about the middle, and its InOut curve is
// the In curve at double speed, then the Out curve.
TEST(Ease, OutAndInOutCurvesMirrorTheirInCurve) {
  // Starts past Linear, which has no family. The entries after it must stay in the order In, Out,
  // InOut, or the wrong curves are compared.
  for (std::size_t i = 1; i < kEntries.size(); i += 3) {
    const Ease in = kEntries[i].value;
    const Ease out = kEntries[i + 1].value;
    const Ease inOut = kEntries[i + 2].value;
    SCOPED_TRACE(std::string(kEntries[i].name));
    for (float t : {0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f}) {
      EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << t;
      // For InQuad at t = 0.3 this gives 0.6 squared over 2, or 0.18; at t = 0.8 it gives 0.5 +
      // 0.84 / 2 = 0.92.
      const float expected = t < 0.5f ? Evaluate(in, 2 * t) / 2
                                      : 0.5f + Evaluate(out, 2 * t - 1) / 2;
      // Back's and Elastic's InOut curves have their own overshoot and period.
      if (in != Ease::InBack && in != Ease::InElastic) {
        EXPECT_NEAR(Evaluate(inOut, t), expected, 1e-5f) << t;
      }
    }
  }
}

TEST(Ease, EveryCurveHasItsOwnName) {
  std::set<std::string_view> names;
  for (const auto& entry : kEntries) names.insert(entry.name);
  // A name used twice collapses in the set and leaves it too small. The expected size holds as
  // long as InOutBounce is the last enumerator and the values count up from 0.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1);
  EXPECT_EQ(platform::EnumName(platform::kDefaultEase), "OutQuad");
}

}  // namespace
