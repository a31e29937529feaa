/*
 * Checks how a sequence lays tweens, callbacks, pauses and other sequences on one timeline, and
 * how it plays, loops, completes and dies as a unit. The tests build a timeline, run the fixture's
 * clock and compare a log of notes stamped with the time they fired. Building has to be finished
 * before the first step, because a started or nested sequence refuses further entries. The last
 * test gathers those refusals.
 */
#include <gtest/gtest.h>

#include <array>

#include "tween_fixture.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using Strings = std::vector<std::string>;

class Sequences : public tween_testing::TweenTest {
 protected:
  // The linear ease makes the value proportional to the time played, and the two notes show when
  // the tween began and ended.
  Tween Noted(float& value, float end, float duration, const std::string& name) {
    return FloatTo(value, end, duration)
        .SetEase(Ease::Linear)
        .OnStart(Note(name + " start"))
        .OnComplete(Note(name + " end"));
  }
};

TEST_F(Sequences, PlaceEveryEntryAtItsTime) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(Noted(a, 1, 0.5f, "A"))
      .Join(Noted(b, 1, 0.25f, "B"))          // with A, at 0
      .AppendCallback(Note("after A"))        // 0.5
      .Append(Noted(c, 1, 0.25f, "C").SetDelay(0.125f))  // 0.625 to 0.875
      .AppendInterval(0.25f)                  // the end moves to 1.125
      .InsertCallback(0.25f, Note("quarter"))
      .Insert(1.0f, Noted(d, 1, 0.5f, "D"))  // 1 to 1.5
      .AppendCallback(Note("last"))           // 1.5
      .PrependInterval(0.25f);                // everything a quarter later
  sequence.OnStart(Note("sequence start")).OnComplete(Note("sequence end"));
  // D runs past the pause that ended at 1.125 and so pushes the end to 1.5; the prepended interval
  // adds 0.25 to that.
  EXPECT_EQ(sequence.Duration(), 1.75);

  Run(2.0);
  // Entry times are those noted above plus 0.25: C starts at 0.625 + 0.25 = 0.875. The sequence's
  // own start is not shifted and comes with the first step, at 0.0625. Where times are equal the
  // order counts too, so D ends before the callback appended behind it.
  EXPECT_EQ(log, (Strings{"sequence start@0.0625", "A start@0.25", "B start@0.25",
                          "B end@0.5", "quarter@0.5", "A end@0.75", "after A@0.75",
                          "C start@0.875", "C end@1.125", "D start@1.25", "D end@1.75",
                          "last@1.75", "sequence end@1.75"}));
  EXPECT_EQ(a + b + c + d, 4.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, NestedSequencesKeepTheirOwnOffsets) {
  // A burst of three coins, a pause, and their flight, each coin a quarter of a step later.
  constexpr int kCoins = 3;
  std::array<float, kCoins> size{1, 1, 1};
  std::array<float, kCoins> place{};
  Sequence burst = tweens.NewSequence();
  Sequence flight = tweens.NewSequence();
  for (int i = 0; i < kCoins; ++i) {
    // The inner sequences overlap: they begin at 0, 0.125 and 0.25 and last 0.25, which makes the
    // burst 0.5 long. The flight is laid out the same way.
    burst.Insert(0.125f * i, tweens.NewSequence()
                                 .Append(FloatTo(size[i], 0, 0.25f).From())
                                 .Join(FloatTo(place[i], 10.0f + i, 0.25f))
                                 .OnStart(Note("show " + std::to_string(i))));
    flight.Insert(0.125f * i, tweens.NewSequence()
                                  .Append(FloatTo(size[i], 0, 0.25f))
                                  .Join(FloatTo(place[i], 100, 0.25f))
                                  .OnComplete(Note("hide " + std::to_string(i))));
  }
  Sequence whole = tweens.NewSequence();
  whole.Append(burst).AppendInterval(0.5f).Append(flight).OnComplete(Note("done"));
  // The burst takes 0.5, the pause 0.5 and the flight 0.5.
  EXPECT_EQ(whole.Duration(), 1.5);
  EXPECT_EQ(size, (std::array<float, kCoins>{0, 0, 0})) << "From() jumps at once";

  Run(0.75);
  EXPECT_EQ(size, (std::array<float, kCoins>{1, 1, 1}));
  EXPECT_EQ(place, (std::array<float, kCoins>{10, 11, 12}));
  Run(1.0);
  // The flight begins at 1.0, so coin 0 is hidden at 1.0 + 0.25 = 1.25 and the others 0.125 apart.
  // The outer callback comes after the last inner one at the same time, 1.5.
  EXPECT_EQ(log, (Strings{"show 0@0.0625", "show 1@0.125", "show 2@0.25", "hide 0@1.25",
                          "hide 1@1.375", "hide 2@1.5", "done@1.5"}));
  EXPECT_EQ(size, (std::array<float, kCoins>{0, 0, 0}));
  EXPECT_EQ(place, (std::array<float, kCoins>{100, 100, 100}));
}

TEST_F(Sequences, LoopPlaysTheTimelineAgainOrBackwards) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
    Strings log;
  };
  // Restart runs the tween's start and the callback again in its second loop, the new start
  // falling on the loop boundary at 0.5. Yoyo's way back calls neither, so its log ends with the
  // first loop.
  for (const Case& c :
       {Case{LoopType::Restart, 5, 10, {"x start@0.0625", "half@0.5", "x start@0.5", "half@1"}},
        Case{LoopType::Yoyo, 5, 0, {"x start@0.0625", "half@0.5"}}}) {
    // The cases share the fixture's log and time, so both are reset to make the stamps count from
    // 0 again.
    log.clear();
    now = 0;
    float x = 0;
    Sequence sequence = tweens.NewSequence();
    sequence.Append(FloatTo(x, 10, 0.5f).SetEase(Ease::Linear).OnStart(Note("x start")))
        .AppendCallback(Note("half"));
    sequence.SetLoops(2, c.type);
    Run(0.75);
    // At 0.75 the second 0.5 s loop is half done, so x is 5 whether it is rising again or on its
    // way back.
    EXPECT_FLOAT_EQ(x, c.atOneAndAQuarter);
    Run(0.25);
    EXPECT_EQ(x, c.atEnd);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(Sequences, CompleteRunsEverythingLeftOnceAndEndsOnTheEndValues) {
  float a = 0, b = 0;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(Noted(a, 1, 0.5f, "A"))
      .Append(Noted(b, 2, 0.5f, "B"))
      .AppendCallback(Note("cb"))
      .OnComplete(Note("sequence end"));
  Run(0.25);
  // Drops A's start note, so the log below holds just what Complete itself runs.
  log.clear();
  sequence.Complete();
  // What remains runs in timeline order, and B still gets its start note although it had not
  // begun. The stamps stay at 0.25 because completing takes no time.
  EXPECT_EQ(log, (Strings{"A end@0.25", "B start@0.25", "B end@0.25", "cb@0.25",
                          "sequence end@0.25"}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // Neither a second Complete nor later steps may run a callback again.
  sequence.Complete();
  Run(1.0);
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(Sequences, KilledSequenceStopsItsTweensWhereTheyAre) {
  float a = 0;
  Sequence sequence = tweens.NewSequence().Append(Noted(a, 1, 0.5f, "A"));
  Run(0.25);
  sequence.Kill();
  const float stopped = a;
  Run(1.0);
  EXPECT_EQ(a, stopped);
  EXPECT_EQ(log, (Strings{"A start@0.0625"}));
  // The nested tween goes with its sequence, and neither of them runs an end callback.
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, RunOnTheirOwnClockAfterTheirDelay) {
  float a = 0;
  Sequence sequence = tweens.NewSequence().Append(FloatTo(a, 1, 0.5f).SetEase(Ease::Linear));
  sequence.SetDelay(0.25f).SetUpdate(true);
  for (int i = 0; i < 8; ++i) tweens.Tick(0.0f, kStep);  // time stands still, real time goes on
  // The eight real steps make 0.5 s: 0.25 is spent on the delay and the other 0.25 is half of the
  // tween.
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(Sequences, RefuseChangesThatWouldBreakTheirTimeline) {
  float v = 0;
  Sequence started = tweens.NewSequence().AppendInterval(1.0f);
  Tween running = FloatTo(v, 1, 1.0f);
  Run(0.0625);
  EXPECT_THROW(started.AppendInterval(1.0f), std::logic_error);
  EXPECT_THROW(started.Append(FloatTo(v, 1, 1.0f)), std::logic_error);

  Sequence fresh = tweens.NewSequence();
  // The refused calls leave the sequence usable, as the appends further down rely on it. Wrong
  // state raises logic_error; an empty handle or a negative time raises invalid_argument.
  EXPECT_THROW(fresh.Append(running), std::logic_error) << "a tween that has started";
  EXPECT_THROW(fresh.Append(fresh), std::logic_error);
  // An endless tween has no end time, so nothing could be placed after it.
  EXPECT_THROW(fresh.Append(FloatTo(v, 1, 1.0f).SetLoops(-1)), std::logic_error);
  EXPECT_THROW(fresh.Append(Tween{}), std::invalid_argument);
  EXPECT_THROW(fresh.Insert(-1.0f, FloatTo(v, 1, 1.0f)), std::invalid_argument);

  Tween nested = FloatTo(v, 1, 1.0f);
  Sequence inner = tweens.NewSequence();
  fresh.Append(nested).Append(inner);
  EXPECT_THROW(tweens.NewSequence().Append(nested), std::logic_error) << "already nested";
  EXPECT_THROW(inner.AppendInterval(1.0f), std::logic_error) << "a nested sequence is fixed";
  // Once nested, a tween's life and timing belong to its sequence, so it can't be killed,
  // completed or delayed through its own handle.
  EXPECT_THROW(nested.Kill(), std::logic_error);
  EXPECT_THROW(nested.Complete(), std::logic_error);
  EXPECT_THROW(nested.SetDelay(1.0f), std::logic_error);
  EXPECT_THROW(fresh.SetEase(Ease::InQuad), std::logic_error);
  // The ease and the callbacks move nothing on the timeline and stay open to change.
  EXPECT_NO_THROW(nested.SetEase(Ease::InQuad).OnComplete(Note("nested")));
}

}  // namespace
