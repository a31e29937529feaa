/*
 * Checks the link between a tween and the object it is bound to. Tweens can be killed or completed
 * together by target, and a target that has ended must be neither written nor called back about.
 * The tests let tweens run a little, then act on the target or end it, and compare its value with
 * the logged callbacks. Ending is tried both by marking a live object dead and by really freeing
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/life.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tween_fixture.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vec3;
using Strings = std::vector<std::string>;

// After End the memory is still there, so a test can read value and see that nothing was written
// to it.
struct Target : platform::Trackable {
  float value = 0;
  // As its destructor does, before the memory goes.
  void End() { MarkDead(); }
};

class Targets : public tween_testing::TweenTest {
 protected:
  // Updates go to a list of their own, so tests can check them apart from the timed notes in log.
  Tween On(Target& target, float end, float duration, const std::string& name) {
    return FloatTo(target.value, end, duration)
        .SetEase(Ease::Linear)
        .SetTarget(target)
        .OnUpdate([this, name] { updates.push_back(name); })
        .OnComplete(Note(name + " end"));
  }

  Target a, b;
  Strings updates;
};

TEST_F(Targets, KillAllStopsEveryTweenOfTheTargetWhereItIs) {
  Tween first = On(a, 10, 1.0f, "a1");
  Tween second = tweens.DelayedCall(0.5f, Note("a call")).SetTarget(a);
  On(b, 10, 1.0f, "b");
  Run(0.25);
  EXPECT_EQ(tweens.KillAll(&a), 2);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  Run(1.0);
  // Killed a quarter of the way to 10, so the value stays at 2.5, and neither of the target's
  // callbacks is logged. The tween of b runs on to its end.
  EXPECT_FLOAT_EQ(a.value, 2.5f);
  EXPECT_EQ(b.value, 10);
  EXPECT_EQ(log, (Strings{"b end@1"}));
  EXPECT_EQ(tweens.KillAll(&a), 0);
  EXPECT_EQ(tweens.KillAll(nullptr), 0) << "no target matches nothing";
}

TEST_F(Targets, CompletingJumpsToTheEndAndCallsBackOnce) {
  struct Case {
    bool killWithComplete;  // KillAll(target, true) rather than CompleteAll(target)
    bool recyclable;
    bool activeAfter;
  };
  // A tween stays active afterwards in just one case: completed rather than killed, and not
  // recyclable. Killing ends it whatever the recyclable setting.
  for (const Case& c : {Case{true, true, false}, Case{true, false, false},
                        Case{false, true, false}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "kill " << c.killWithComplete << " recyclable "
                                    << c.recyclable);
    log.clear();
    now = 0;
    a.value = 0;
    Tween tween = On(a, 10, 1.0f, "a").SetDelay(0.5f).SetRecyclable(c.recyclable);
    tweens.DelayedCall(5.0f, Note("call")).SetTarget(a);
    Run(0.25);  // still in its delay
    const int ended = c.killWithComplete ? tweens.KillAll(&a, true) : tweens.CompleteAll(&a);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(a.value, 10);
    // Completing skips the rest of the delay and also runs the delayed call, long before its 5
    // seconds are up.
    EXPECT_EQ(log, (Strings{"a end@0.25", "call@0.25"}));
    EXPECT_EQ(tween.IsActive(), c.activeAfter);
    EXPECT_EQ(tweens.CompleteAll(&a), 0) << "already complete";
    Run(1.0);
    EXPECT_EQ(log.size(), 2u);
    // Removes the tween that the last case keeps, so the check below holds for every case.
    tweens.KillAll(&a);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(Targets, AnEndedTargetIsNeverCalledBack) {
  Target c;
  Tween stepped = On(a, 10, 1.0f, "a");
  Tween call = tweens.DelayedCall(0.5f, Note("call")).SetTarget(a);
  Tween completed = On(b, 10, 1.0f, "b");
  Tween killed = On(c, 10, 1.0f, "c");
  Run(0.25);
  updates.clear();
  b.End();
  c.End();
  // For an ended target, completing counts nothing, while killing still removes the tween and
  // counts it, but without the jump or the callback asked for.
  EXPECT_EQ(tweens.CompleteAll(&b), 0);
  EXPECT_EQ(tweens.KillAll(&c, true), 1);
  // Both stand where they were at 0.25 s, 2.5 each.
  EXPECT_FLOAT_EQ(b.value + c.value, 5.0f) << "no jump to the end values";
  a.End();
  // The tweens of a are still registered when it ends; stepping has to notice the dead target
  // before writing or calling back.
  Run(1.0);
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(log.empty());
  for (const Tween& t : {stepped, call, completed, killed}) EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(a.value, 2.5f) << "not written after its end";
}

TEST_F(Targets, ATweenWhoseCallbackEndsItsTargetStopsAtOnce) {
  a.value = 1;
  // The start callback runs before the first write, so the target has to be checked again after it
  // and not just at the beginning of the step.
  Tween tween = On(a, 10, 1.0f, "a").OnStart([this] { a.End(); });
  Run(0.5);
  EXPECT_EQ(a.value, 1) << "no value written after the start callback";
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Targets, ASequenceSkipsANestedTweenWhoseTargetEnded) {
  auto doomed = std::make_unique<Target>();
  float other = 0;
  platform::Sequence sequence = tweens.NewSequence();
  sequence.Append(On(*doomed, 1, 0.5f, "doomed"))
      .Join(FloatTo(other, 1, 0.5f).SetTarget(a))
      .AppendCallback(Note("after"))
      .OnComplete(Note("sequence end"));
  Run(0.25);
  updates.clear();
  // Here the memory really goes, so a later step of the nested tween would write to freed storage.
  doomed.reset();
  EXPECT_EQ(tweens.KillAll(&a), 0) << "a nested tween belongs to its sequence";
  Run(0.5);
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(other, 1);
  // The dead tween keeps its place on the timeline: the callback after it still fires at 0.5, and
  // the sequence completes.
  EXPECT_EQ(log, (Strings{"after@0.5", "sequence end@0.5"}));
}

TEST_F(Targets, TransformTweensEndWithTheirObject) {
  platform::Clock clock;
  platform::Scene scene{"targets", clock};
  platform::GameObject& object = scene.CreateObject("moved");
  platform::Transform& transform = object.GetTransform();
  tweens.Move(transform, Vec3{1, 0, 0}, 1.0f).OnUpdate(Note("moved"));
  tweens.Scale(transform, 2.0f, 1.0f);
  Run(0.25);
  // No SetTarget call was made, so the match shows that transform tweens bind themselves.
  EXPECT_EQ(tweens.KillAll(&transform, true), 2) << "bound to their transform";
  EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));

  tweens.MoveLocal(transform, Vec3{5, 0, 0}, 1.0f).OnUpdate(Note("moved again"));
  Run(0.25);
  // Drops the notes of the steps before the object was destroyed; a note after this would come
  // from a dead tween.
  log.clear();
  scene.DestroyImmediate(object);
  Run(1.0);  // writing to the freed transform would be caught by the sanitizers
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
