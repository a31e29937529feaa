/*
 * Counts heap allocations while the tween engine runs, and expects none once it is warm. One test
 * steps a large mix of endless tweens; the other creates and finishes the same wave of tweens over
 * and over, so that later waves draw on the pool. Both do their setup and warm-up before the
 * counter exists, because those may allocate.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/tween/tween_engine.h"
#include "support/allocation_counter.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// Follows from the last enumerator, so that i % kEases below goes through the whole enum.
constexpr int kEases = static_cast<int>(Ease::InOutBounce) + 1;

class TweenAllocations : public ::testing::Test {
 protected:
  platform::Transform& NewTransform() {
    return scene.CreateObject("o" + std::to_string(objects++)).GetTransform();
  }

  platform::Clock clock;
  platform::Scene scene{"allocations", clock};
  platform::TweenEngine tweens;
  int objects = 0;
  int calls = 0;
};

TEST_F(TweenAllocations, StepsOfRunningTweensAllocateNothing) {
  // Tweens keep pointers into this vector, so it must not grow. The first 300 values serve the
  // single tweens, and the last 100 are shared out between the two halves of the sequences.
  std::vector<float> values(400);
  for (int i = 0; i < 300; ++i) {
    float* v = &values[i];
    tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.01f * (i % 50))
        .SetEase(static_cast<Ease>(i % kEases))
        .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart)
        .SetUpdate(i % 3 == 0)
        .OnStart([this] { ++calls; })
        .OnUpdate([this] { ++calls; })
        .OnComplete([this] { ++calls; });
  }
  for (int i = 0; i < 50; ++i) {
    platform::Transform& t = NewTransform();
    tweens.Move(t, Vec3{1, 2, 3}, 0.75f).SetLoops(-1, LoopType::Yoyo);
    tweens.PunchScale(t, Vec3{0.5f, 0.5f, 0}, 0.4f).SetLoops(-1);
  }
  for (int i = 0; i < 50; ++i) {
    float* a = &values[300 + i];
    float* b = &values[350 + i];
    platform::Sequence sequence = tweens.NewSequence();
    sequence.Append(tweens.To([a] { return *a; }, [a](float x) { *a = x; }, 2.0f, 0.3f))
        .Join(tweens.To([b] { return *b; }, [b](float x) { *b = x; }, 3.0f, 0.2f))
        .AppendCallback([this] { ++calls; })
        .AppendInterval(0.1f)
        .SetLoops(-1);
  }
  for (int i = 0; i < 50; ++i) {
    tweens.DelayedCall(0.2f + 0.01f * i, [this] { ++calls; }).SetLoops(-1);
  }
  // 300 single tweens, 50 moves, 50 punches, 50 sequences and 50 delayed calls. The tweens inside
  // a sequence are not counted separately.
  ASSERT_EQ(tweens.ActiveCount(), 500u);
  // Lets the tweens start first, so what starting may allocate stays out of the count.
  for (int i = 0; i < 10; ++i) tweens.Tick(kFrame, kFrame);

  std::size_t allocations = 0;
  {
    testing_support::AllocationCounter counter;
    // Ten seconds of frames take the short loops through many restarts, so wrapping around is
    // covered as well as plain stepping.
    for (int i = 0; i < 600; ++i) tweens.Tick(kFrame, kFrame);
    // Read inside the block, before the expectations run, since these may allocate themselves.
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(tweens.ActiveCount(), 500u);
  // One update per frame from the 300 single tweens already makes 180000 calls; the other
  // callbacks and the warm-up lift the sum above it.
  EXPECT_GT(calls, 600 * 300) << "the callbacks ran";
}

// Tweens made from a warm pool store their drivers and callbacks in place.
TEST_F(TweenAllocations, TweensReusedFromThePoolAllocateNothing) {
  std::vector<platform::Transform*> transforms;
  // Creating objects may allocate, so it is done once here and not within a wave.
  for (int i = 0; i < 50; ++i) transforms.push_back(&NewTransform());
  std::vector<float> values(100);
  auto wave = [&] {
    for (int i = 0; i < 100; ++i) {
      float* v = &values[i];
      tweens.To([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), 0.25f)
          .SetDelay(0.01f * (i % 10))
          .OnUpdate([this, v] { calls += *v > 0; })
          .OnComplete([this] { ++calls; });
    }
    for (platform::Transform* t : transforms) {
      tweens.Rotate(*t, Vec3{0, 90, 0}, 0.25f).SetTarget(*t);
      tweens.PunchPosition(*t, Vec3{0, 1, 0}, 0.3f, 6, 0.5f).SetEase(Ease::OutBack);
      tweens.DelayedCall(0.2f, [this] { ++calls; }).SetTarget(*t);
    }
    while (tweens.ActiveCount() > 0) tweens.Tick(kFrame, kFrame);
  };
  // The first wave makes 250 tweens and runs until none is active, which leaves the pool large
  // enough for the waves that follow.
  wave();
  const std::size_t pool = tweens.PoolSize();

  std::size_t allocations = 0;
  {
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 4; ++i) wave();
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  // An unchanged pool shows that the four later waves reused its entries and added none.
  EXPECT_EQ(tweens.PoolSize(), pool);
}

}  // namespace
