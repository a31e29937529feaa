/*
 * Runs the Flite backend into a recording sink and judges the sound it makes by its samples,
 * length, loudness and pitch. A test speaks a line, pumps the backend until it falls silent and
 * reads that utterance's samples back from the sink. The usual yardstick is the same line made in
 * one go by SynthesizeWhole. Where the two can match sample for sample they must be equal; where
 * pieces or trimmed pauses make them differ, they are compared by measures with a tolerance.
 * Further tests cover stopping, shutting down and the length estimate of the recording backend.
 */
#include "platform/backends/flite/flite_text_to_speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/null/recording_audio_sink.h"
#include "platform/backends/null/recording_text_to_speech.h"
#include "platform/tts/standard_voices.h"
#include "tts_test_support.h"

namespace {

using platform::SynthesisThreading;
using platform::UtteranceId;

// A Flite backend with its voices ready, and a way to say a line to the end.
class FliteSpeech {
 public:
  // Pumps until the backend reports ready, so that a test can pick a voice and speak straight
  // away.
  explicit FliteSpeech(SynthesisThreading threading = SynthesisThreading::Worker)
      : speech(clock, sink, threading), journal(speech) {
    EXPECT_TRUE(tts_testing::PumpUntilReady(speech, clock));
  }

  const platform::Voice& Voice(const std::string& name) {
    return speech.Voices().at(platform::IndexOfVoice(speech.Voices(), {name, "en", {}}));
  }
  // Speaks and pumps (with the clock far ahead, so that only synthesis paces it) until done.
  std::vector<std::int16_t> SayAll(const std::string& text, const std::string& voice,
                                   float rate = 1, float pitch = 1) {
    // The samples are fetched by utterance id, so several lines spoken through one object do not
    // mix.
    const UtteranceId id = speech.Speak(text, Voice(voice), rate, pitch, 1);
    EXPECT_TRUE(tts_testing::PumpUntil(
        speech, clock, [&] { return !speech.IsSpeaking(); }, 100));
    return sink->Samples(id);
  }
  // Bypasses the queue and the sink, which makes it the reference for what was streamed.
  std::vector<std::int16_t> Whole(const std::string& text, const std::string& voice, float rate = 1,
                                  float pitch = 1) {
    return speech.SynthesizeWhole(text, Voice(voice), rate, pitch).samples;
  }

  // The order of these members matters: the backend is built from the clock and the sink, and the
  // journal from the backend, and they are destroyed the other way round.
  platform::Clock clock;
  std::shared_ptr<platform::RecordingAudioSink> sink =
      std::make_shared<platform::RecordingAudioSink>();
  platform::FliteTextToSpeech speech;
  tts_testing::Journal journal;
};

// The median pitch of the voiced stretches of `samples`, by autocorrelation, in Hz.
double MedianPitch(const std::vector<std::int16_t>& samples, int rate) {
  // Windows of 40 ms are compared with themselves shifted by 1/400 to 1/60 of a second, so pitches
  // from about 60 to 400 Hz can be found. At 16000 Hz that is 640 samples and lags of 40 to 266.
  const int frame = rate / 25, minLag = rate / 400, maxLag = rate / 60;
  double loudest = 0;
  // The first pass only finds the loudest window, so that the second can skip those with less than
  // a tenth of its energy, such as pauses. The loop condition leaves room for the largest lag,
  // which keeps the shifted reads inside the samples.
  for (std::size_t start = 0; start + frame + maxLag < samples.size(); start += frame) {
    double energy = 0;
    for (int i = 0; i < frame; ++i) energy += double(samples[start + i]) * samples[start + i];
    loudest = std::max(loudest, energy);
  }
  std::vector<double> pitches;
  for (std::size_t start = 0; start + frame + maxLag < samples.size(); start += frame) {
    double energy = 0;
    for (int i = 0; i < frame; ++i) energy += double(samples[start + i]) * samples[start + i];
    if (energy < 0.1 * loudest) continue;
    double best = 0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
      double sum = 0, shifted = 0;
      for (int i = 0; i < frame; ++i) {
        sum += double(samples[start + i]) * samples[start + i + lag];
        shifted += double(samples[start + i + lag]) * samples[start + i + lag];
      }
      // Dividing by the energy of both windows makes the score independent of loudness, near 1 for
      // a wave that repeats after this lag. The added 1 keeps the divisor above zero when the
      // shifted window is silent.
      const double score = sum / std::sqrt(energy * shifted + 1);
      // The strict comparison keeps the shortest lag among equal scores; a wave also repeats after
      // two periods, which would halve the pitch.
      if (score > best) best = score, bestLag = lag;
    }
    // Windows that hardly repeat, such as hissing sounds, are left out. A score above 0.6 also
    // means that a lag was found, so the division is never by zero.
    if (best > 0.6) pitches.push_back(double(rate) / bestLag);
  }
  // Zero stands for no voiced window at all; the pitch test asserts against it before it divides
  // by the result.
  if (pitches.empty()) return 0;
  // Only the middle element needs to be in its place, so a full sort is not needed. For an even
  // count this is the upper of the two middle values.
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return pitches[pitches.size() / 2];
}

TEST(FliteSpeech, OffersTheStandardVoicesByCultureAndGender) {
  FliteSpeech flite;
  EXPECT_EQ(flite.speech.Voices(), platform::StandardVoices());
  EXPECT_EQ(platform::FindVoice(flite.speech.Voices(), "en", platform::Gender::Female)->name,
            "slt");
  EXPECT_EQ(platform::FindVoice(flite.speech.Voices(), "en", platform::Gender::Male)->name, "kal");
  EXPECT_EQ(flite.journal.Entries(), (std::vector<std::string>{"ready"}));
}

class FliteVoices : public ::testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(SltAndKal, FliteVoices, ::testing::Values("slt", "kal"));
// The voices that stream their wave while they make it, whose pieces are Flite's own
// utterances sample for sample.
class StreamingFliteVoices : public ::testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(SltAndAwb, StreamingFliteVoices, ::testing::Values("slt", "awb"));

// Loudness in 20 ms frames, for comparing the shape of two renderings of a line.
std::vector<double> Envelope(const std::vector<std::int16_t>& samples, int rate) {
  const auto frame = static_cast<std::size_t>(rate / 50);
  std::vector<double> loudness;
  // Each value is the root mean square of one frame, 320 samples at 16000 Hz. A last frame that is
  // not full is dropped.
  for (std::size_t at = 0; at + frame <= samples.size(); at += frame) {
    double energy = 0;
    for (std::size_t i = at; i < at + frame; ++i) energy += double(samples[i]) * samples[i];
    loudness.push_back(std::sqrt(energy / double(frame)));
  }
  return loudness;
}

// Pearson correlation over the shorter of the two lengths: 1 means the same shape whatever the
// overall volume. Both inputs must be non-empty and vary, since a flat one leaves zero divided by
// zero. Values are paired by position, so speech shifted in time scores lower.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  double meanA = 0, meanB = 0;
  for (std::size_t i = 0; i < n; ++i) meanA += a[i], meanB += b[i];
  meanA /= double(n), meanB /= double(n);
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += (a[i] - meanA) * (b[i] - meanB);
    aa += (a[i] - meanA) * (a[i] - meanA);
    bb += (b[i] - meanB) * (b[i] - meanB);
  }
  return ab / std::sqrt(aa * bb);
}

TEST_P(StreamingFliteVoices, AOnePieceLineStreamsInChunksThatJoinToFlitesOwnSynthesis) {
  FliteSpeech flite;
  const std::string line = "Hello there my friends";
  const std::vector<std::int16_t> streamed = flite.SayAll(line, GetParam());
  const platform::SynthesizedAudio whole =
      flite.speech.SynthesizeWhole(line, flite.Voice(GetParam()), 1, 1);

  EXPECT_EQ(streamed, whole.samples);
  // Equal samples alone would also pass if the line came as one block; several chunks show that it
  // was streamed.
  EXPECT_GT(flite.sink->Chunks().size(), 2u);
  EXPECT_EQ(whole.sampleRate, 16000);
  for (const auto& chunk : flite.sink->Chunks()) EXPECT_EQ(chunk.sampleRate, whole.sampleRate);
}

TEST(FliteSpeech, TheDiphoneVoiceOpensWithSilenceItDidNotSynthesiseAndKeepsFlitesSpeech) {
  FliteSpeech flite;
  constexpr int kRate = 8000;
  for (const std::string line : {"Next", "Hello there"}) {
    SCOPED_TRACE(line);
    const std::vector<std::int16_t> streamed = flite.SayAll(line, "kal");
    const std::vector<std::int16_t> whole = flite.Whole(line, "kal");
    // Of Flite's 220 ms opening pause, all but the 50 ms that lead into the first sound.
    ASSERT_GT(streamed.size(), std::size_t{kRate / 8});
    // An eighth of a second is 1000 samples, or 125 ms, which lies well inside the 170 ms of pause
    // that is replaced.
    EXPECT_TRUE(std::all_of(streamed.begin(), streamed.begin() + kRate / 8, [](std::int16_t s) { return s == 0; }))
        << "the opening pause comes out as silence";
    EXPECT_GT(Correlation(Envelope(streamed, kRate), Envelope(whole, kRate)), 0.98) << "the same speech, in time";
    EXPECT_NEAR(MedianPitch(streamed, kRate), MedianPitch(whole, kRate), 5.0);
    // Only the end of the closing pause, which no later piece follows, is shorter.
    EXPECT_LE(streamed.size(), whole.size());
    // The closing pause may lose less than 125 ms, so a cut that reaches further into the end of
    // the line fails here.
    EXPECT_GT(streamed.size(), whole.size() - kRate / 8);
  }
}

TEST_P(FliteVoices, ALineOfSeveralPiecesKeepsItsLengthAndDropsSilenceAtTheJoins) {
  FliteSpeech flite;
  const std::string line = "Why did the chicken run? To get to the other side, of course.";
  const std::vector<std::int16_t> streamed = flite.SayAll(line, GetParam());
  const std::vector<std::int16_t> whole = flite.Whole(line, GetParam());
  // Each piece is its own Flite utterance: its intonation starts afresh, and Flite's duration
  // model, which looks at where a sound stands in its utterance, times it a little
  // differently. The joins, made like the phrase breaks they replace, keep the length close.
  EXPECT_NEAR(double(streamed.size()) / double(whole.size()), 1.0, 0.08);
  std::size_t concatenated = 0;
  const bool diphone = GetParam() == "kal";
  // The kal voice is fed in smaller pieces than the others. Each piece keeps its leading space, so
  // the pieces put together give the line exactly; a change in how the backend splits lines has to
  // be repeated here.
  const std::vector<std::string> pieces =
      diphone ? std::vector<std::string>{"Why did", " the chicken run?", " To get to the other side,", " of course."}
              : std::vector<std::string>{"Why did the chicken run?", " To get to the other side,", " of course."};
  for (const std::string& piece : pieces) concatenated += flite.Whole(piece, GetParam()).size();
  const std::size_t joins = pieces.size() - 1;
  const int rate = diphone ? 8000 : 16000;
  // A twentieth of the rate is 50 ms. For kal that is 3 joins of 400 samples, so the stream must
  // be over 1200 samples shorter than its pieces laid end to end; for slt it is 2 joins of 800, or
  // 1600 samples.
  EXPECT_LT(streamed.size() + joins * rate / 20, concatenated)
      << "each join drops over 50 ms of the silence a fresh utterance opens with";
}

TEST_P(StreamingFliteVoices, ALineOfSeveralPiecesKeepsItsFirstPieceWhole) {
  FliteSpeech flite;
  const std::string first = "Why did the chicken run?";
  const std::vector<std::int16_t> streamed = flite.SayAll(first + " To get to the other side, of course.", GetParam());
  const std::vector<std::int16_t> opening = flite.Whole(first, GetParam());
  // Must come before the comparison, which reads as many samples from the stream as the opening
  // has.
  ASSERT_GT(streamed.size(), opening.size());
  EXPECT_TRUE(std::equal(opening.begin(), opening.end(), streamed.begin()))
      << "the first piece is exactly Flite's utterance of it";
}

// The journals are compared as well, so both modes must report the same events in the same order.
// Each object is new, which lets their utterance ids agree.
TEST_P(FliteVoices, TheWorkerlessModeMakesTheSameSamples) {
  const std::string line = "One, two. Three";
  FliteSpeech worker(SynthesisThreading::Worker);
  FliteSpeech inPump(SynthesisThreading::InPump);
  EXPECT_EQ(inPump.SayAll(line, GetParam()), worker.SayAll(line, GetParam()));
  EXPECT_EQ(inPump.journal.Entries(), worker.journal.Entries());
}

TEST_P(FliteVoices, RateChangesTheLengthAndPitchThePitch) {
  FliteSpeech flite;
  const std::string line = "Hello there my friends";
  const double normal = double(flite.SayAll(line, GetParam()).size());
  // Twice the rate should halve the length and half the rate double it. The tolerances are wide
  // because the length need not scale exactly.
  EXPECT_NEAR(double(flite.SayAll(line, GetParam(), 2.0f).size()) / normal, 0.5, 0.12);
  EXPECT_NEAR(double(flite.SayAll(line, GetParam(), 0.5f).size()) / normal, 2.0, 0.3);

  const int rate = GetParam() == "kal" ? 8000 : 16000;
  const double low = MedianPitch(flite.SayAll(line, GetParam(), 1, 0.7f), rate);
  const double high = MedianPitch(flite.SayAll(line, GetParam(), 1, 1.4f), rate);
  ASSERT_GT(low, 0);
  // The pitches 0.7 and 1.4 are a factor of two apart, so the ratio can be checked without knowing
  // the voice's own pitch.
  EXPECT_NEAR(high / low, 2.0, 0.4) << low << " Hz against " << high << " Hz";
}

// The second line is queued before the first is stopped, so Stop must end the one utterance and
// leave the queue alone. Waiting for a first chunk makes sure that the stop falls in the middle of
// the line.
TEST(FliteSpeech, StopEndsALineMidwayAndTheNextIsSpokenWhole) {
  FliteSpeech flite;
  const std::string longLine =
      "This line goes on and on, for quite a while, until somebody stops it, which they will.";
  const UtteranceId cut = flite.speech.Speak(longLine, flite.Voice("slt"), 1, 1, 1);
  const UtteranceId next = flite.speech.Speak("Next", flite.Voice("awb"), 1, 1, 1);
  ASSERT_TRUE(tts_testing::PumpUntil(flite.speech, flite.clock,
                                     [&] { return flite.sink->ChunkCount(cut) > 0; }));
  flite.speech.Stop(cut);
  // Taken right after Stop; the sink may hold no more of this line once the next one has been
  // spoken.
  const std::size_t heard = flite.sink->Samples(cut).size();
  ASSERT_TRUE(tts_testing::PumpUntil(
      flite.speech, flite.clock, [&] { return !flite.speech.IsSpeaking(); }, 100));

  EXPECT_EQ(flite.sink->Samples(cut).size(), heard);
  // Less than half of the full line shows that it was really cut and had not simply finished.
  EXPECT_LT(heard, flite.Whole(longLine, "slt").size() / 2);
  EXPECT_EQ(flite.sink->Samples(next), flite.Whole("Next", "awb"));
  EXPECT_EQ(flite.sink->Stops(), (std::vector<UtteranceId>{cut}));
  EXPECT_TRUE(flite.journal.Has("stop " + std::to_string(cut)));
  EXPECT_TRUE(flite.journal.Has("end " + std::to_string(next)));
}

TEST(FliteSpeech, ShutdownWithLinesPendingIsPromptAndRefusesMore) {
  FliteSpeech flite;
  const std::string line =
      "Every one of these lines is long enough to keep the worker busy for a good while, "
      "one clause after another, and then another one.";
  // Times the synthesis of one line on this machine, so the limit for Shutdown follows the speed
  // of the computer instead of a fixed number.
  const auto start = std::chrono::steady_clock::now();
  flite.Whole(line, "slt");
  const auto oneLine = std::chrono::steady_clock::now() - start;

  for (int i = 0; i < 6; ++i) flite.speech.Speak(line, flite.Voice("slt"), 1, 1, 1);
  // Waits for the first chunk, so that Shutdown comes while synthesis is under way and lines are
  // still pending. Finishing those lines first would take longer than the one line measured above.
  ASSERT_TRUE(tts_testing::PumpUntil(flite.speech, flite.clock,
                                     [&] { return !flite.sink->Chunks().empty(); }));
  const auto before = std::chrono::steady_clock::now();
  flite.speech.Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - before, oneLine) << "six lines were pending";
  EXPECT_FALSE(flite.speech.IsSpeaking());
  EXPECT_THROW(flite.speech.Speak("More", flite.Voice("kal"), 1, 1, 1), std::logic_error);
  // Whole-line synthesis is refused after Shutdown too, not only queued speech.
  EXPECT_THROW(flite.Whole("More", "kal"), std::logic_error);
}

}  // namespace

namespace {

// Headless and the tests time each line with the recording backend's estimate: it must be
// near what Flite takes to say the line, or a show runs at another pace there than in the
// window. Lines of the shows' kinds: short and long, with and without pauses.
TEST(FliteLineLength, TheRecordingEstimateIsNearWhatFliteTakes) {
  FliteSpeech flite;
  const std::vector<std::string> lines = {
      "You are not funny!",
      "That is fine, I am not paid much either.",
      "My phone told me my screen time went up 40 percent this week.",
      "Now it just lies on the table, judging me in silence.",
      "My phone battery and I have a lot in common.",
      "We both drop to 20 percent the moment someone needs us.",
      "Sit down, sir. Your chair misses you, and frankly so do we.",
      "I tried yoga once. I fell asleep in the first pose, and they let me stay.",
  };
  for (const std::string& line : lines) {
    for (const std::string voice : {"slt", "kal"}) {
      const double flite_seconds = flite.speech.SynthesizeWhole(line, flite.Voice(voice), 1, 1).Seconds();
      const double estimate = platform::RecordingTextToSpeech::EstimatedSeconds(line, 1);
      // The margin is a fifth of Flite's own time, so a line of 3 seconds may be off by 0.6. One
      // estimate has to fit both voices, since it is given the text and not the voice.
      EXPECT_NEAR(estimate, flite_seconds, 0.2 * flite_seconds) << voice << ": " << line;
    }
  }
}

}  // namespace
