/*
 * Runs the streaming backend on the scripted engine in both threading modes and expects the same
 * behaviour from each. A line passed to Speak is cut into pieces, the engine turns these into
 * audio on a worker or inside Pump, and Pump hands the audio to the recording sink and raises the
 * events the journal notes. The engine's samples count upwards, so the sink shows whether audio
 * was lost or reordered. By default a piece is 4 chunks of 400 samples, 100 ms at 16000 a second.
 * The tests move the clock by hand, while chunk delays and the worker take real time.
 */
#include "platform/tts/streaming_text_to_speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/backends/null/recording_audio_sink.h"
#include "scripted_engine.h"
#include "support/allocation_counter.h"
#include "tts_test_support.h"

namespace {

using platform::SynthesisThreading;
using platform::UtteranceId;
using tts_testing::Journal;
using tts_testing::PumpUntil;
using tts_testing::Script;

// Matches the journal's entries, such as "start 3". The inner parentheses build a std::string
// first, since two char pointers cannot be added.
std::string Id(const char* what, UtteranceId id) { return what + (" " + std::to_string(id)); }

// A streaming backend on the scripted engine, in either threading mode.
class StreamingSpeech : public ::testing::TestWithParam<SynthesisThreading> {
 protected:
  // The journal is attached right after construction, before any Pump, so that it catches "ready".
  // Tests set the script's sizes, delays and cuts before calling this, because the engine reads
  // them without the mutex, possibly on the worker.
  void Make() {
    speech = std::make_unique<platform::StreamingTextToSpeech>(
        std::make_unique<tts_testing::ScriptedEngine>(script), clock, sink, GetParam());
    journal = std::make_unique<Journal>(*speech);
  }
  void MakeReady() {
    Make();
    ASSERT_TRUE(tts_testing::PumpUntilReady(*speech, clock));
  }
  // Uses the first voice, "alto", which keeps the default first-piece cut. It needs ready voices:
  // at(0) throws on an empty list.
  UtteranceId Say(const std::string& text, float volume = 1.0f) {
    return speech->Speak(text, speech->Voices().at(0), 1.0f, 1.0f, volume);
  }
  // Pumps with time flowing 10 ms a pump until nothing is left to say.
  bool PumpUntilQuiet() {
    return PumpUntil(
        *speech, clock, [&] { return !speech->IsSpeaking(); }, 0.01);
  }
  bool PumpUntilStarted(UtteranceId id) {
    return PumpUntil(*speech, clock, [&] { return journal->Has(Id("start", id)); });
  }
  // The samples the scripted engine makes for `pieces` pieces, counting on from `first`.
  std::vector<std::int16_t> Count(int first, int pieces) const {
    // Sizes follow the script's current settings: with the defaults, Count(1, 3) is the 4800
    // samples 1 to 4800. The engine keeps counting from one line to the next, so tests of a later
    // line compare only the size.
    std::vector<std::int16_t> samples(
        static_cast<std::size_t>(pieces * script->chunksPerPiece * script->chunkSamples));
    for (auto& s : samples) s = static_cast<std::int16_t>(first++);
    return samples;
  }
  // Pumps without BeginFrame, so the clock stands still and a sounding line gets no nearer to its
  // end.
  void Pumps(int count) {
    for (int i = 0; i < count; ++i) speech->Pump();
  }

  // Destruction runs from the bottom up: the journal goes before the backend, and the backend
  // before the sink, clock and script it was built with.
  std::shared_ptr<Script> script = std::make_shared<Script>();
  platform::Clock clock;
  std::shared_ptr<platform::RecordingAudioSink> sink =
      std::make_shared<platform::RecordingAudioSink>();
  std::unique_ptr<platform::StreamingTextToSpeech> speech;
  std::unique_ptr<Journal> journal;
};

INSTANTIATE_TEST_SUITE_P(BothThreadings, StreamingSpeech,
                         ::testing::Values(SynthesisThreading::Worker, SynthesisThreading::InPump),
                         [](const auto& info) {
                           // Names the two runs in the test output; otherwise they would be
                           // numbered.
                           return info.param == SynthesisThreading::Worker ? "Worker" : "InPump";
                         });

TEST_P(StreamingSpeech, AnnouncesReadinessOnceFromPumpOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  bool inPump = false;
  int calls = 0;
  std::function<void()> check = [&] {
    ++calls;
    EXPECT_TRUE(inPump) << "announced outside Pump";
    EXPECT_EQ(std::this_thread::get_id(), main);
  };
  Make();
  speech->onVoicesReady.AddListener(platform::Delegate<void()>::BindObject(check));
  EXPECT_FALSE(speech->VoicesReady());
  EXPECT_TRUE(speech->Voices().empty());
  // Names the voice by hand because the list is still empty. Say would fail in at(0) with
  // out_of_range, which is itself a logic_error, and the check would pass without reaching Speak.
  EXPECT_THROW(speech->Speak("early", {"alto", "en", platform::Gender::Female}, 1, 1, 1),
               std::logic_error);

  // Sleeps a real millisecond a turn to let a worker load its voices, for about two seconds at the
  // least before giving up. The loop is written out so that inPump is true only around Pump, which
  // is how check can tell where it was called from.
  for (int i = 0; i < 2000 && !speech->VoicesReady(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    inPump = true;
    speech->Pump();
    inPump = false;
  }
  ASSERT_TRUE(speech->VoicesReady());
  int late = 0;
  std::function<void()> lateListener = [&] { ++late; };
  speech->onVoicesReady.AddListener(platform::Delegate<void()>::BindObject(lateListener));
  Pumps(20);

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(late, 0) << "a listener added after readiness is not called for the past";
  EXPECT_EQ(speech->Voices().size(), 2u);
  // The worker writes loadThread under this mutex, so it is read under it too.
  std::lock_guard lock(script->mutex);
  if (GetParam() == SynthesisThreading::Worker) {
    EXPECT_NE(script->loadThread, main) << "voices load on the worker";
  } else {
    EXPECT_EQ(script->loadThread, main);
  }
}

TEST_P(StreamingSpeech, StartedLaterItLoadsNoVoicesUntilStartAndThenAsEver) {
  speech = std::make_unique<platform::StreamingTextToSpeech>(std::make_unique<tts_testing::ScriptedEngine>(script),
                                                             clock, sink, GetParam(), platform::SynthesisStart::OnStart);
  journal = std::make_unique<Journal>(*speech);
  // Some 10 ms of real time, spread over 50 pumps, gives a worker that had started too early the
  // chance to show itself.
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    speech->Pump();
  }
  EXPECT_FALSE(speech->VoicesReady());
  {
    std::lock_guard lock(script->mutex);
    // A default thread id stands for no thread, so equality means LoadVoices has not run.
    EXPECT_EQ(script->loadThread, std::thread::id()) << "the voices loaded before Start";
  }

  speech->Start();
  // The second Start must change nothing: the journal below still holds one "ready" and one start
  // and end for the line.
  speech->Start();
  ASSERT_TRUE(tts_testing::PumpUntilReady(*speech, clock));
  const UtteranceId id = Say("Now");
  ASSERT_TRUE(PumpUntilQuiet());
  EXPECT_EQ(journal->Entries(), (std::vector<std::string>{"ready", Id("start", id), Id("end", id)}));
}

// Shutdown is final even for a backend that was not started: neither Start nor the pumps after it
// may load the voices.
TEST_P(StreamingSpeech, StartAfterShutdownStartsNothing) {
  speech = std::make_unique<platform::StreamingTextToSpeech>(std::make_unique<tts_testing::ScriptedEngine>(script),
                                                             clock, sink, GetParam(), platform::SynthesisStart::OnStart);
  speech->Shutdown();
  speech->Start();
  Pumps(20);
  EXPECT_FALSE(speech->VoicesReady());
  std::lock_guard lock(script->mutex);
  EXPECT_EQ(script->loadThread, std::thread::id());
}

TEST_P(StreamingSpeech, SpeakReturnsAtOnceAndTheAudioArrivesAtPumpInPieces) {
  MakeReady();
  // Only the worker run closes the gate. In the other mode the engine waits on it inside Pump, on
  // this very thread, and nobody would be left to open it.
  const bool worker = GetParam() == SynthesisThreading::Worker;
  // The worker is held inside the first piece; without one, Speak must leave it all to Pump.
  if (worker) script->SetGate(false);
  const UtteranceId id = Say("One, two. Three", 0.5f);
  EXPECT_TRUE(speech->IsSpeaking());
  if (worker) {
    ASSERT_TRUE(script->WaitForPieces(1)) << "the worker took the line";
    EXPECT_TRUE(sink->Chunks().empty()) << "Speak returned while the first piece is held";
    script->SetGate(true);
  } else {
    EXPECT_EQ(script->PieceCount(), 0u);
    speech->Pump();
    EXPECT_EQ(script->PieceCount(), 1u) << "a piece a Pump";
  }

  ASSERT_TRUE(PumpUntilQuiet());
  EXPECT_EQ(script->pieces, (std::vector<std::string>{"One,", " two.", " Three"}));
  // Only the piece that opens the line is no continuation; the engine is told that the other two
  // carry on from it.
  EXPECT_EQ(script->continuations, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(sink->Samples(id), Count(1, 3)) << "every sample, in order";
  // A lower bound, since the test does not fix how the samples are grouped into chunks on their
  // way to the sink.
  EXPECT_GE(sink->ChunkCount(id), 3u);
  for (const auto& chunk : sink->Chunks()) {
    EXPECT_EQ(chunk.sampleRate, 16000);
    EXPECT_FLOAT_EQ(chunk.volume, 0.5f);
  }
  EXPECT_EQ(journal->Entries(),
            (std::vector<std::string>{"ready", Id("start", id), Id("end", id)}));
}

TEST_P(StreamingSpeech, EachVoiceCutsTheFirstPieceAsItsEngineAsks) {
  // The first piece of this line has five words. The first voice's default cut leaves it whole,
  // while {3, 2} takes anything above three words down to two, giving "One two" and " three four
  // five,".
  script->bassFirstPiece = {3, 2};
  MakeReady();
  const std::string line = "One two three four five, six";
  speech->Speak(line, speech->Voices().at(0), 1, 1, 1);
  speech->Speak(line, speech->Voices().at(1), 1, 1, 1);
  ASSERT_TRUE(PumpUntilQuiet());
  EXPECT_EQ(script->pieces, (std::vector<std::string>{"One two three four five,", " six", "One two",
                                                      " three four five,", " six"}));
}

TEST_P(StreamingSpeech, UtterancesSoundInTurnEachForItsLength) {
  script->chunksPerPiece = 2;  // 800 samples a piece: 50 ms
  MakeReady();
  std::vector<double> times;
  std::function<void(UtteranceId)> started = [&](UtteranceId) {
    times.push_back(clock.RealtimeSinceStartup());
  };
  std::function<void(UtteranceId, platform::UtteranceEnd)> finished =
      [&](UtteranceId, platform::UtteranceEnd) { times.push_back(clock.RealtimeSinceStartup()); };
  speech->onUtteranceStarted.Subscribe(platform::Delegate<void(UtteranceId)>::BindObject(started));
  speech->onUtteranceFinished.Subscribe(
      platform::Delegate<void(UtteranceId, platform::UtteranceEnd)>::BindObject(finished));
  const UtteranceId first = Say("Two pieces, here");
  const UtteranceId second = Say("one");
  ASSERT_TRUE(PumpUntilQuiet());

  EXPECT_EQ(journal->Entries(),
            (std::vector<std::string>{"ready", Id("start", first), Id("end", first),
                                      Id("start", second), Id("end", second)}));
  ASSERT_EQ(times.size(), 4u);
  // The comma makes two pieces of 50 ms. Events come only at pumps 10 ms apart, so a line may run
  // over by one step; the extra 0.0001 covers rounding.
  EXPECT_NEAR(times[1] - times[0], 0.100, 0.0101) << "the first line lasts its 100 ms";
  EXPECT_NEAR(times[2], times[1], 1e-9) << "the second starts as the first ends";
  EXPECT_NEAR(times[3] - times[2], 0.050, 0.0101);
  ASSERT_FALSE(sink->Chunks().empty());
  EXPECT_EQ(sink->Chunks().back().utterance, second);
  // With just two lines, finding no chunk of the second directly before one of the first proves
  // the order. Writing i + 1 < size also keeps an empty list from wrapping below zero.
  for (std::size_t i = 0; i + 1 < sink->Chunks().size(); ++i) {
    EXPECT_FALSE(sink->Chunks()[i].utterance == second && sink->Chunks()[i + 1].utterance == first)
        << "no audio of the second line before the first is done";
  }
}

TEST_P(StreamingSpeech, StopCutsOffAQueuedOrSoundingLineAndTheNextGoesOn) {
  // A piece now holds 8000 samples, half a second of sound, and takes at least 40 ms to make, so
  // the six-piece line is far from done when it is stopped.
  script->chunksPerPiece = 20;
  script->chunkDelay = std::chrono::milliseconds(2);
  MakeReady();
  const UtteranceId sounding = Say("Long, long, long, long, long, line");
  const UtteranceId queued = Say("Never heard");
  const UtteranceId after = Say("After");
  ASSERT_TRUE(PumpUntilStarted(sounding));

  // The queued line goes first, while another is still sounding. It has sent nothing to the sink,
  // so it gets a "stop" in the journal but no entry in the sink's Stops.
  speech->Stop(queued);
  EXPECT_EQ(journal->Entries().back(), Id("stop", queued)) << "stopped at once";
  speech->Stop(sounding);
  EXPECT_EQ(journal->Entries().back(), Id("stop", sounding));
  EXPECT_EQ(sink->Stops(), (std::vector<UtteranceId>{sounding})) << "only a sounding line";
  const std::size_t heard = sink->Samples(sounding).size();
  // Stopping a line that is already finished, or an id that was not handed out, does nothing;
  // otherwise the journal would not close with the end of "After".
  speech->Stop(sounding);
  speech->Stop(999);
  ASSERT_TRUE(PumpUntilQuiet());

  EXPECT_EQ(sink->Samples(sounding).size(), heard) << "nothing more of the stopped line";
  EXPECT_EQ(sink->ChunkCount(queued), 0u);
  // Only the length is compared: the value the count starts from depends on how much of the
  // stopped line was made.
  EXPECT_EQ(sink->Samples(after).size(), Count(1, 1).size());
  EXPECT_FALSE(journal->Has(Id("start", queued)));
  EXPECT_EQ(journal->Entries().back(), Id("end", after));
  std::lock_guard lock(script->mutex);
  EXPECT_EQ(script->pieces.back(), "After");
  // One is taken off for "After" itself. What remains are pieces of the stopped line, and all six
  // would mean that Stop had not reached the synthesis.
  EXPECT_LT(script->pieces.size() - 1, 6u) << "the stopped line's six pieces were cut short";
  EXPECT_EQ(std::count(script->pieces.begin(), script->pieces.end(), "Never heard"), 0);
}

TEST_P(StreamingSpeech, StopAllFinishesEveryLineInOrderAndListenersMaySpeakAgain) {
  script->chunkDelay = std::chrono::milliseconds(1);
  MakeReady();
  const UtteranceId a = Say("A");
  const UtteranceId b = Say("B");
  UtteranceId again = platform::kNoUtterance;
  std::function<void(UtteranceId, platform::UtteranceEnd)> respeak = [&](UtteranceId id,
                                                                         platform::UtteranceEnd) {
    // Speaks from inside the finished event, while StopAll is still at work. The new line must
    // outlive that call, and the test on b keeps the end of "Again" from asking for yet another
    // line.
    if (id == b) again = Say("Again");
  };
  speech->onUtteranceFinished.Subscribe(
      platform::Delegate<void(UtteranceId, platform::UtteranceEnd)>::BindObject(respeak));
  ASSERT_TRUE(PumpUntilStarted(a));
  speech->StopAll();
  // Line b was still queued, so it stops without having started. "Again" has no entry yet because
  // starts are raised by Pump.
  EXPECT_EQ(journal->Entries(),
            (std::vector<std::string>{"ready", Id("start", a), Id("stop", a), Id("stop", b)}));
  ASSERT_NE(again, platform::kNoUtterance);
  ASSERT_TRUE(PumpUntilQuiet());
  EXPECT_EQ(journal->Entries().back(), Id("end", again));
  EXPECT_EQ(sink->Samples(again).size(), Count(1, 1).size());
}

TEST_P(StreamingSpeech, ShutdownWithWorkPendingStopsEverythingAndRefusesMore) {
  script->chunksPerPiece = 50;
  script->chunkDelay = std::chrono::milliseconds(2);  // 100 ms a piece
  MakeReady();
  std::vector<UtteranceId> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(Say("One, two, three"));
  ASSERT_TRUE(PumpUntilStarted(ids[0]));

  const auto before = std::chrono::steady_clock::now();
  speech->Shutdown();
  const auto took = std::chrono::steady_clock::now() - before;

  // A piece takes at least 100 ms to make, so staying under 90 ms shows that Shutdown breaks into
  // a piece and does not wait for it to finish.
  EXPECT_LT(took, std::chrono::milliseconds(90)) << "the worker stops within a chunk or so";
  std::vector<std::string> expected{"ready", Id("start", ids[0])};
  // Each of the five lines gets its "stop" in the order spoken, although only the first had
  // started.
  for (UtteranceId id : ids) expected.push_back(Id("stop", id));
  EXPECT_EQ(journal->Entries(), expected);
  EXPECT_FALSE(speech->IsSpeaking());
  EXPECT_THROW(Say("late"), std::logic_error);
  const std::size_t chunks = sink->Chunks().size();
  Pumps(5);
  EXPECT_EQ(sink->Chunks().size(), chunks);
  std::lock_guard lock(script->mutex);
  // Five lines of three pieces were waiting, and none beyond the first piece may have been begun.
  EXPECT_LE(script->pieces.size(), 1u);
}

TEST_P(StreamingSpeech, DestroyingWithWorkPendingRaisesNothing) {
  script->chunksPerPiece = 50;
  script->chunkDelay = std::chrono::milliseconds(2);
  MakeReady();
  for (int i = 0; i < 5; ++i) Say("One, two, three");
  speech->Pump();
  const std::size_t entries = journal->Entries().size();
  const auto before = std::chrono::steady_clock::now();
  // Unlike Shutdown, destruction drops the pending lines without telling listeners. The journal
  // outlives the backend here so that its entries can be counted afterwards, and the time limit
  // again is shorter than one piece.
  speech.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(90));
  EXPECT_EQ(journal->Entries().size(), entries);
}

TEST_P(StreamingSpeech, BothThreadingsMakeTheSameAudioAndEvents) {
  // Run this case against a fresh worker-less copy and compare.
  MakeReady();
  const UtteranceId a = Say("First, second");
  const UtteranceId b = Say("Third. Fourth");
  ASSERT_TRUE(PumpUntilQuiet());

  auto otherScript = std::make_shared<Script>();
  auto otherSink = std::make_shared<platform::RecordingAudioSink>();
  platform::Clock otherClock;
  // The second backend runs in the opposite mode with its own clock, sink and script, so nothing
  // is shared between the two. Its script keeps the same default settings, which makes the results
  // comparable.
  platform::StreamingTextToSpeech other(
      std::make_unique<tts_testing::ScriptedEngine>(otherScript), otherClock, otherSink,
      GetParam() == SynthesisThreading::Worker ? SynthesisThreading::InPump
                                               : SynthesisThreading::Worker);
  Journal otherJournal(other);
  ASSERT_TRUE(tts_testing::PumpUntilReady(other, otherClock));
  other.Speak("First, second", other.Voices()[0], 1, 1, 1);
  other.Speak("Third. Fourth", other.Voices()[0], 1, 1, 1);
  ASSERT_TRUE(PumpUntil(
      other, otherClock, [&] { return !other.IsSpeaking(); }, 0.01));

  // The entries contain ids, so this also proves that both backends number their lines alike; that
  // is what lets a and b look up samples in the other sink.
  EXPECT_EQ(otherJournal.Entries(), journal->Entries());
  EXPECT_EQ(otherSink->Samples(a), sink->Samples(a));
  EXPECT_EQ(otherSink->Samples(b), sink->Samples(b));
  EXPECT_EQ(otherScript->pieces, script->pieces);
}

TEST_P(StreamingSpeech, ASynthesisFailureIsThrownFromPumpAndStopsOnlyItsLine) {
  script->failOn = "boom";
  MakeReady();
  const UtteranceId bad = Say("It goes boom");
  const UtteranceId good = Say("Fine");
  bool thrown = false;
  // The condition pumps by itself so that it can catch the exception there and turn it into the
  // flag that ends the wait. In the worker mode the error was thrown on another thread and has to
  // arrive here with its type and message.
  ASSERT_TRUE(PumpUntil(*speech, clock, [&] {
    try {
      speech->Pump();
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "scripted failure");
      thrown = true;
    }
    return thrown;
  }));
  EXPECT_TRUE(journal->Has(Id("stop", bad)));
  ASSERT_TRUE(PumpUntilQuiet());
  EXPECT_EQ(journal->Entries().back(), Id("end", good));
}

TEST_P(StreamingSpeech, PumpsAllocateNothingWhileIdleOrWhileALinePlaysOut) {
  MakeReady();
  const UtteranceId id = Say("Hello");
  // Waits until the whole line, 1600 samples, is in the sink. From then on no synthesis is left,
  // and the pumps counted below only let it play out.
  ASSERT_TRUE(
      PumpUntil(*speech, clock, [&] { return sink->Samples(id).size() == Count(1, 1).size(); }));
  std::size_t allocations = 0;
  {
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 50; ++i) {
      // Fifty frames of 0.1 ms add up to 5 ms, too little to finish a line of 100 ms, so this loop
      // measures a sounding line and the later one an idle backend.
      clock.BeginFrame(0.0001);
      speech->Pump();
    }
    // Read inside the scope, before the checks that follow can add allocations of their own.
    allocations = counter.Count();
  }
  EXPECT_TRUE(speech->IsSpeaking()) << "still playing out its 100 ms";
  EXPECT_EQ(allocations, 0u);
  ASSERT_TRUE(PumpUntilQuiet());
  {
    testing_support::AllocationCounter counter;
    Pumps(50);
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
}

TEST(StreamingSpeechInput, ChecksTheVoiceAndParametersAndSpeaksNothingForBlankText) {
  auto script = std::make_shared<Script>();
  auto sink = std::make_shared<platform::RecordingAudioSink>();
  platform::Clock clock;
  platform::StreamingTextToSpeech speech(std::make_unique<tts_testing::ScriptedEngine>(script),
                                         clock, sink, SynthesisThreading::InPump);
  Journal journal(speech);
  ASSERT_TRUE(tts_testing::PumpUntilReady(speech, clock));
  const platform::Voice alto = speech.Voices()[0];

  EXPECT_THROW(speech.Speak("x", {"tenor", "en", platform::Gender::Male}, 1, 1, 1),
               std::invalid_argument);
  EXPECT_THROW(speech.Speak("x", alto, std::nanf(""), 1, 1), std::invalid_argument);
  EXPECT_EQ(speech.Speak("", alto, 1, 1, 1), platform::kNoUtterance);
  EXPECT_EQ(speech.Speak(" \n\t", alto, 1, 1, 1), platform::kNoUtterance);
  EXPECT_FALSE(speech.IsSpeaking());
  // All three parameters are too high, and the line is still spoken. Its start and end are the
  // only entries after "ready", which also shows that the blank texts above raised no events.
  const UtteranceId loud = speech.Speak("Loud", alto, 9, 9, 9);
  ASSERT_TRUE(PumpUntil(
      speech, clock, [&] { return !speech.IsSpeaking(); }, 0.01));
  EXPECT_EQ(journal.Entries(),
            (std::vector<std::string>{"ready", Id("start", loud), Id("end", loud)}));
  ASSERT_FALSE(sink->Chunks().empty());
  EXPECT_FLOAT_EQ(sink->Chunks()[0].volume, 1.0f) << "volume clamped to 1";
  // A missing sink is refused in the constructor, before there is anything to speak.
  EXPECT_THROW(
      platform::StreamingTextToSpeech(std::make_unique<tts_testing::ScriptedEngine>(script), clock,
                                      nullptr, SynthesisThreading::InPump),
      std::invalid_argument);
}

}  // namespace
