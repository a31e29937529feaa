#include <gtest/gtest.h>

#include <functional>

#include "tween_fixture.h"

namespace {

using platform::Ease;
using platform::Tween;
using Strings = std::vector<std::string>;

using Handles = tween_testing::TweenTest;

TEST_F(Handles, AHandleToARecycledTweenIsStaleAndDoesNothing) {
  float first = 0, second = 0;
  Tween old = FloatTo(first, 1, 0.25f);
  Run(0.25);
  EXPECT_FALSE(old.IsActive());
  const std::size_t pool = tweens.PoolSize();

  Tween fresh = FloatTo(second, 1, 0.5f).OnComplete(Note("fresh end"));
  EXPECT_EQ(tweens.PoolSize(), pool) << "the finished tween's slot is reused";
  EXPECT_NE(old, fresh);
  old.Kill();
  old.Complete();
  old.Pause();
  old.SetDelay(5.0f).SetEase(Ease::InQuad).OnComplete(Note("old end"));
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.IsPlaying());
  EXPECT_FALSE(old.IsComplete());
  EXPECT_EQ(old.Elapsed(), 0.0);
  EXPECT_TRUE(fresh.IsPlaying());
  Run(0.5);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(log, (Strings{"fresh end@0.75"}));

  const Tween none;
  none.Kill();
  EXPECT_FALSE(none.IsActive());
}

TEST_F(Handles, AReusedSlotKeepsNothingOfItsLastTween) {
  float old = 0, fresh = 0;
  Tween used = FloatTo(old, 1, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.5f)
                   .SetLoops(3, platform::LoopType::Yoyo)
                   .SetUpdate(true)
                   .SetRecyclable(false)
                   .OnStart(Note("old start"))
                   .OnUpdate(Note("old update"))
                   .OnComplete(Note("old end"));
  used.Pause();
  used.Kill();
  Run(kStep);
  const std::size_t pool = tweens.PoolSize();
  Tween reused = FloatTo(fresh, 1, 0.5f);
  EXPECT_EQ(tweens.PoolSize(), pool);
  Run(0.25);
  EXPECT_FLOAT_EQ(fresh, 0.75f) << "the default ease, no delay, not paused";
  Run(0.25);
  EXPECT_EQ(fresh, 1);
  EXPECT_FALSE(reused.IsActive()) << "one loop, and recycled when it ends";
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(Handles, ANonRecyclableTweenStaysUntilKilledAndCanRestart) {
  float value = 0;
  Tween tween = FloatTo(value, 4, 0.25f)
                    .SetEase(Ease::Linear)
                    .SetRecyclable(false)
                    .OnStart(Note("start"))
                    .OnComplete(Note("end"));
  Run(0.5);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Complete();  // already complete: nothing
  EXPECT_EQ(log, (Strings{"start@0.0625", "end@0.25"}));

  tween.Restart();
  EXPECT_EQ(value, 0) << "back on its start values at once";
  Run(0.125);
  EXPECT_EQ(value, 2);
  Run(0.125);
  EXPECT_EQ(log, (Strings{"start@0.0625", "end@0.25", "start@0.5625", "end@0.75"}));
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Handles, PauseHoldsATweenWhereItIs) {
  float value = 0;
  Tween tween = FloatTo(value, 1, 0.5f).SetEase(Ease::Linear);
  Run(0.125);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  Run(1.0);
  EXPECT_EQ(value, 0.25f);
  tween.Play();
  Run(0.375);
  EXPECT_EQ(value, 1);
}

// Each callback ends its own tween in a different way; nothing of that tween runs after.
TEST_F(Handles, ACallbackMayEndItsOwnTween) {
  struct Case {
    const char* name;
    std::function<void(Tween&, Tween)> arm;  // sets the callback that ends the tween
    float value;                             // where the value stays
    Strings log;
  };
  const std::vector<Case> cases = {
      {"kill on start",
       [this](Tween& t, Tween self) { t.OnStart([this, self] { log.push_back("start"); self.Kill(); }); },
       0, {"start"}},
      {"kill on update",
       [this](Tween& t, Tween self) {
         t.OnUpdate([this, self] {
           log.push_back("update");
           if (self.Elapsed() >= 0.25) self.Kill();
         });
       },
       5, {"update", "update", "update", "update"}},
      {"complete on update",
       [this](Tween& t, Tween self) {
         t.OnUpdate([this, self] {
           log.push_back("update");
           self.Complete();
         });
       },
       10, {"update", "update", "end"}},
      {"kill and complete on complete",
       [this](Tween& t, Tween self) {
         t.OnComplete([this, self] {
           log.push_back("end");
           self.Kill(true);
           self.Complete();
         });
       },
       10, {"end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    float value = 0;
    Tween tween = FloatTo(value, 10, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
      log.push_back("end");
    });
    c.arm(tween, tween);
    Run(1.0);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(Handles, CallbacksMayStartAndKillOtherTweens) {
  float a = 0, b = 0, c = 0;
  Tween later;
  // Made first, so it steps first: it kills a tween further down the list and starts one.
  FloatTo(a, 1, 0.125f).OnComplete([&] {
    later.Kill();
    FloatTo(b, 1, 0.125f).SetEase(Ease::Linear).OnStart(Note("b start"));
  });
  later = FloatTo(c, 1, 1.0f).OnUpdate(Note("later update"));
  Run(0.125);
  EXPECT_EQ(log, (Strings{"later update@0.0625"})) << "the killed tween did not step again";
  EXPECT_EQ(b, 0) << "a tween made in a step first moves on the next";
  Run(0.0625);
  EXPECT_EQ(log, (Strings{"later update@0.0625", "b start@0.1875"}));
  EXPECT_EQ(b, 0.5f);
}

TEST_F(Handles, ACallbackThatThrowsEndsItsTweenAndReachesTheCaller) {
  float value = 0;
  Tween failing = FloatTo(value, 1, 0.125f).OnComplete([] { throw std::runtime_error("boom"); });
  float other = 0;
  FloatTo(other, 1, 0.5f);
  Run(0.0625);
  EXPECT_THROW(Run(0.0625), std::runtime_error);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_NO_THROW(Run(1.0)) << "the engine goes on";
  EXPECT_EQ(other, 1);
}

}  // namespace
