#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"
#include "tween_fixture.h"
#include "platform/time/clock.h"
#include "platform/tween/tween_engine.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Vec3;
using tween_testing::TweenTest;

using TweenTiming = TweenTest;

TEST_F(TweenTiming, WaitsItsDelayThenRunsItsDuration) {
  float value = 0;
  FloatTo(value, 10, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f)
      .OnStart(Note("start"))
      .OnComplete(Note("complete"));

  Run(0.1875);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(log.empty());
  value = 4;  // the start value is read when the delay is over, not when the tween is made
  Run(0.0625);
  EXPECT_EQ(log, (std::vector<std::string>{"start@0.25"}));
  EXPECT_EQ(value, 4);
  Run(0.25);
  EXPECT_FLOAT_EQ(value, 7);
  Run(0.1875);
  EXPECT_LT(value, 10);
  EXPECT_EQ(log.size(), 1u);
  Run(0.0625);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"start@0.25", "complete@0.75"}));
}

TEST_F(TweenTiming, TheStepThatEndsTheDelayAlsoMovesTheTween) {
  float value = 0;
  FloatTo(value, 1, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
  Run(0.125);
  EXPECT_NEAR(value, 0.025f, 1e-6f);
}

TEST_F(TweenTiming, TheDefaultEaseIsOutQuad) {
  float value = 0;
  FloatTo(value, 1, 1.0f);
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTiming, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    float at0_25, at1_25, at2_5, atEnd;  // a 0..10 linear tween of 1 s, four loops
  };
  for (const Case& c : {Case{LoopType::Restart, 2.5f, 2.5f, 5.0f, 10.0f},
                        Case{LoopType::Yoyo, 2.5f, 7.5f, 5.0f, 0.0f}}) {
    float value = 0;
    FloatTo(value, 10, 1.0f).SetEase(Ease::Linear).SetLoops(4, c.type).OnComplete(Note("end"));
    log.clear();
    now = 0;
    Run(0.25);
    EXPECT_FLOAT_EQ(value, c.at0_25);
    Run(1.0);
    EXPECT_FLOAT_EQ(value, c.at1_25);
    Run(1.25);
    EXPECT_FLOAT_EQ(value, c.at2_5);
    Run(1.5);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_EQ(log, (std::vector<std::string>{"end@4"})) << "completes once, after all loops";
  }
}

TEST_F(TweenTiming, ValueKindsReachTheirEndsExactly) {
  float f = 0.1f;
  int i = -3;
  platform::Vec2 v2{1, 2};
  Vec3 v3{0.1f, 0.2f, 0.3f};
  platform::Color color{0, 0, 0, 0};
  tweens.To([&] { return f; }, [&](float x) { f = x; }, 0.7f, 1.0f).SetEase(Ease::Linear);
  tweens.To([&] { return i; }, [&](int x) { i = x; }, 4, 1.0f).SetEase(Ease::Linear);
  tweens.To([&] { return v2; }, [&](platform::Vec2 x) { v2 = x; }, platform::Vec2{3, -2}, 1.0f)
      .SetEase(Ease::Linear);
  tweens.To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{0.7f, 0.9f, 1.3f}, 1.0f)
      .SetEase(Ease::Linear);
  tweens.To([&] { return color; }, [&](platform::Color x) { color = x; },
            platform::Color{1, 0.5f, 0.25f, 1}, 1.0f)
      .SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_FLOAT_EQ(f, 0.4f);
  EXPECT_EQ(i, 1) << "ints round to the nearest";
  EXPECT_EQ(v2, (platform::Vec2{2, 0}));
  EXPECT_FLOAT_EQ(v3.z, 0.8f);
  EXPECT_FLOAT_EQ(color.g, 0.25f);
  Run(0.5);
  EXPECT_EQ(f, 0.7f);
  EXPECT_EQ(i, 4);
  EXPECT_EQ(v2, (platform::Vec2{3, -2}));
  EXPECT_EQ(v3, (Vec3{0.7f, 0.9f, 1.3f}));
  EXPECT_EQ(color, (platform::Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(TweenTiming, AZeroDurationTweenEndsOnItsFirstStep) {
  float value = 0;
  FloatTo(value, 3, 0.0f).SetLoops(-1).OnComplete(Note("complete"));
  tweens.DelayedCall(0.0f, Note("call"));
  EXPECT_EQ(value, 0) << "nothing moves before the first step";
  Run(0.0625);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"complete@0.0625", "call@0.0625"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTiming, BadTimingIsRefused) {
  float value = 0;
  EXPECT_THROW(FloatTo(value, 1, -1.0f), std::invalid_argument);
  platform::Tween tween = FloatTo(value, 1, 1.0f);
  EXPECT_THROW(tween.SetDelay(-0.5f), std::invalid_argument);
  EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
  EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
  EXPECT_THROW(tweens.Tick(-0.1f, 0.1f), std::invalid_argument);
  EXPECT_THROW(tween.SetEase(Ease::InQuad).From().From(), std::logic_error);
}

// The engine's own loop: tweens step with the frame, by scaled or real time.
struct ScaleCase {
  float timeScale;
  bool ignoreTimeScale;
  float progressAfterHalfASecond;  // of a 1 s linear tween
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
  *out << "time scale " << c.timeScale << (c.ignoreTimeScale ? ", real time" : ", game time");
}

class TweenTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TweenTimeScale, NormalTweensFollowTheTimeScaleRealTimeOnesDoNot) {
  const ScaleCase c = GetParam();
  testing_support::TestEngine engine;
  platform::Scene& scene = engine.LoadScene("s", R"({"name": "s", "objects": [{"name": "A"}]})");
  platform::Transform& a = scene.Find("A")->GetTransform();
  platform::Engine::Current().GetClock().SetTimeScale(c.timeScale);
  platform::Engine::Current()
      .Tweens()
      .MoveLocal(a, Vec3{1, 0, 0}, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(c.ignoreTimeScale);
  engine.Frames(30);
  EXPECT_NEAR(a.LocalPosition().x, c.progressAfterHalfASecond, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeScale,
                         ::testing::Values(ScaleCase{1.0f, false, 0.5f},
                                           ScaleCase{0.5f, false, 0.25f},
                                           ScaleCase{0.0f, false, 0.0f},
                                           ScaleCase{0.5f, true, 0.5f},
                                           ScaleCase{0.0f, true, 0.5f}));

TEST(DelayedCall, RunsInRealTimeUnlessToldOtherwise) {
  struct Case {
    float timeScale;
    bool ignoreTimeScale;
    int frame;  // the frame it runs in; 0: not within 120 frames
  };
  for (const Case& c : {Case{1.0f, true, 30}, Case{0.0f, true, 30}, Case{0.5f, true, 30},
                        Case{0.5f, false, 60}, Case{0.0f, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " real " << c.ignoreTimeScale);
    testing_support::TestEngine engine;
    engine.LoadScene("s", R"({"name": "s", "objects": []})");
    platform::Engine& e = engine.Engine();
    e.GetClock().SetTimeScale(c.timeScale);
    int firedAt = 0;
    if (c.ignoreTimeScale) {
      e.Tweens().DelayedCall(0.5f, [&] { firedAt = static_cast<int>(e.GetClock().FrameCount()); });
    } else {
      e.Tweens().DelayedCall(
          0.5f, [&] { firedAt = static_cast<int>(e.GetClock().FrameCount()); }, false);
    }
    engine.Frames(120);
    EXPECT_EQ(firedAt, c.frame);
  }
}

}  // namespace
