/*
 * Checks that a punch swings a transform's scale, position or rotation about its start and leaves
 * it there. The parameterized test steps a scale punch finely, counts the swings and measures the
 * furthest reach on both sides. The other tests cover completing halfway and the arguments a punch
 * refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tween_fixture.h"

namespace {

using platform::Ease;
using platform::Vec3;

class Punch : public tween_testing::TweenTest {
 protected:
  // Declaration order matters: the scene is built on the clock, and the transform belongs to an
  // object of the scene.
  platform::Clock clock;
  platform::Scene scene{"punch", clock};
  platform::Transform& transform = scene.CreateObject("bumped").GetTransform();
};

struct PunchCase {
  int vibrato;
  float elasticity;
  Ease ease;
  int swings;  // runs of the value on one side of its start
};

void PrintTo(const PunchCase& c, std::ostream* out) {
  *out << "vibrato " << c.vibrato << ", elasticity " << c.elasticity << ", "
       << platform::EnumName(c.ease);
}

class PunchShape : public Punch, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchShape, SwingsAboutTheStartAndEndsExactlyOnIt) {
  const PunchCase c = GetParam();
  const Vec3 start{2, 2, 2};
  transform.SetLocalScale(start);
  bool completed = false;
  tweens.PunchScale(transform, Vec3{0.5f, 0.5f, 0}, 1.0f, c.vibrato, c.elasticity)
      .SetEase(c.ease)
      .OnComplete([&] { completed = true; });

  int swings = 0;
  int side = 0;
  float highest = 0;
  float lowest = 0;
  while (!completed) {
    // 1/256 is exact in binary, so the steps add up to the one-second duration without drift, and
    // they are fine enough to catch every swing and come close to its peak.
    Run(1.0 / 256, 1.0f / 256);
    const Vec3 scale = transform.LocalScale();
    ASSERT_EQ(scale.z, start.z) << "an axis without punch stays put";
    const float offset = scale.x - start.x;
    const int now = offset > 0 ? 1 : offset < 0 ? -1 : 0;
    if (now != 0 && now != side) ++swings;
    // A sample exactly on the start resets the side, so two outward swings with a rest between
    // them count as two. That is why vibrato 5 with elasticity 0 gives 3: swings 2 and 4 have no
    // size.
    side = now;
    highest = std::max(highest, offset);
    lowest = std::min(lowest, offset);
  }
  EXPECT_EQ(transform.LocalScale(), start);
  EXPECT_EQ(swings, c.swings);
  EXPECT_NEAR(highest, 0.5f, 0.01f) << "the first swing goes out by the punch";
  // The swing back is as large as the one before it shrunk to, times the elasticity.
  const float back = c.vibrato > 1 ? 0.5f * c.elasticity * (c.vibrato - 1) / c.vibrato : 0;
  // With vibrato 10 and elasticity 1 the swing back reaches 0.5 * 9 / 10 = 0.45; with vibrato 3
  // and elasticity 0.5 it reaches about 0.167. A single vibration has no swing back.
  EXPECT_NEAR(lowest, -back, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Vibrations, PunchShape,
                         ::testing::Values(PunchCase{10, 1.0f, Ease::Linear, 10},
                                           PunchCase{3, 0.5f, Ease::Linear, 3},
                                           PunchCase{1, 1.0f, Ease::Linear, 1},
                                           PunchCase{5, 0.0f, Ease::Linear, 3},
                                           PunchCase{10, 1.0f, Ease::OutQuad, 10}));

TEST_F(Punch, CompletingMidwayPutsTheValueBackOnItsStart) {
  transform.SetLocalPosition(Vec3{1, 2, 3});
  transform.SetLocalRotation(platform::Quat::Euler(Vec3{0, 30, 0}));
  const platform::Quat rotation = transform.LocalRotation();
  auto moving = tweens.PunchPosition(transform, Vec3{0, 1, 0}, 1.0f, 4);
  auto turning = tweens.PunchRotation(transform, Vec3{0, 0, 20}, 1.0f, 4);
  Run(0.0625);
  // This early in the punch both values are more than halfway out on their first swing: over 0.5
  // of 1 unit, and over 10 of 20 degrees.
  EXPECT_GT(transform.LocalPosition().y, 2.5f);
  EXPECT_GT(platform::Angle(transform.LocalRotation(), rotation), 10.0f);
  moving.Complete();
  turning.Complete();
  EXPECT_EQ(transform.LocalPosition(), (Vec3{1, 2, 3}));
  EXPECT_LT(platform::Angle(transform.LocalRotation(), rotation), 0.01f);
  EXPECT_FALSE(moving.IsActive());
}

TEST_F(Punch, RefusesVibrationsAndElasticitiesOutOfRange) {
  // Vibrato must be at least 1 and elasticity must lie in 0 to 1, both ends included, as the shape
  // cases above use them.
  EXPECT_THROW(tweens.PunchScale(transform, Vec3{1, 1, 1}, 1.0f, 0), std::invalid_argument);
  EXPECT_THROW(tweens.PunchScale(transform, Vec3{1, 1, 1}, 1.0f, 10, 1.5f),
               std::invalid_argument);
  EXPECT_THROW(tweens.PunchRotation(transform, Vec3{1, 1, 1}, 1.0f, 10, -0.1f),
               std::invalid_argument);
  EXPECT_THROW(tweens.PunchScale(transform, Vec3{1, 1, 1}, 1.0f).From(), std::logic_error);
}

}  // namespace
