/*
 * Plays two scale tweens from scene data side by side and checks them once in mid-flight and once
 * after both have ended. Their completion listeners write to the probe's journal, which therefore
 * also shows the order in which they finished.
 */
#include <gtest/gtest.h>

#include "economy_test_support.h"

#include "framework/economy/register_economy.h"
#include "framework/economy/scale_tweens.h"
#include "platform/data/register_platform.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace Zorvik {
namespace {

TEST(ScaleTweens, ABumpReturnsToItsScaleAndAScaleFromNothingGrowsToTheScaleAtTheCall) {
  testing_support::TestEngine engine{economy_testing::Register};
  platform::Scene& scene = engine.LoadScene("t", R"({"name": "t", "objects": [
    {"name": "Log", "components": [{"type": "Test.Probe"}]},
    {"name": "Star", "scale": 2, "components": [
      {"type": "Zorvik.BumpScaleTween", "fields": {"target": "Star", "time": 0.5, "bumpScale": [0.5, 0.5, 0.5], "ease": "OutQuad",
        "onCompleted": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "bumped"}]}}]},
    {"name": "Coin", "scale": 3, "components": [
      {"type": "Zorvik.ScaleTween", "fields": {"target": "Coin", "time": 0.5, "from": true, "scale": [0, 0, 0], "delay": 0.25,
        "onCompleted": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "grown"}]}}]}]})");
  engine.Frames(1);
  // The journal is shared static state, so entries left from loading or earlier tests have to go
  // before the exact comparison below.
  testing_support::Probe::Journal().clear();
  scene.Find("Star")->GetComponent<BumpScaleTween>()->Play();
  scene.Find("Coin")->GetComponent<ScaleTween>()->Play();
  engine.Frames(18);  // 0.3 s: the bump swings, the coin has just begun growing from zero
  EXPECT_NE(scene.Find("Star")->GetTransform().LocalScale(), (platform::Vec3{2, 2, 2}));
  // The coin's growth starts after its 0.25 s delay, so only 0.05 s of its 0.5 s have passed.
  // Without the delay it would be more than halfway through its time.
  EXPECT_LT(scene.Find("Coin")->GetTransform().LocalScale().x, 1.0f);
  // This makes 60 frames, a full second, which is beyond the coin's end at 0.25 + 0.5 = 0.75 s.
  engine.Frames(42);
  EXPECT_EQ(scene.Find("Star")->GetTransform().LocalScale(), (platform::Vec3{2, 2, 2}));
  EXPECT_EQ(scene.Find("Coin")->GetTransform().LocalScale(), (platform::Vec3{3, 3, 3}));
  EXPECT_EQ(testing_support::Probe::Journal(), (std::vector<std::string>{"Log.Say:bumped", "Log.Say:grown"}));
}

}  // namespace
}  // namespace Zorvik
