/*
 * Checks the backend that records spoken lines, first on its own and then inside an engine. Speak
 * queues a line, Pump moves it along and the clock decides when it ends, so a test sets the pace
 * by calling BeginFrame and Pump itself. Voices appear only at the first Pump and Speak throws
 * until then, which is why the fixture pumps once before its tests begin. The engine tests leave
 * the pumping to the engine's frames and look at its order and at how the backend is made.
 */
#include "platform/backends/null/recording_text_to_speech.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/data/registration.h"
#include "platform/tts/standard_voices.h"
#include "support/test_engine.h"
#include "tts_test_support.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/tts/text_to_speech.h"

namespace {

using platform::Gender;
using platform::UtteranceId;

class RecordingSpeech : public ::testing::Test {
 protected:
  // The members are built before this body runs, so Pump reaches a complete backend; without it
  // Slt and Kal would throw from at() on an empty list.
  RecordingSpeech() { speech.Pump(); }
  const platform::Voice& Slt() { return speech.Voices().at(0); }
  const platform::Voice& Kal() { return speech.Voices().at(1); }

  // The clock stands before speech because speech is built from it and has to be destroyed first.
  platform::Clock clock;
  platform::RecordingTextToSpeech speech{clock};
};

TEST_F(RecordingSpeech, RecordsEveryLineInOrderWithItsVoiceAndClampedParameters) {
  const UtteranceId a = speech.Speak("Knock knock.", Slt(), 1, 1, 1);
  // Each number lies outside its range and is pulled to the nearest end: rate 10 becomes 4, pitch
  // 0.1 becomes 0.5 and volume -1 becomes 0.
  const UtteranceId b = speech.Speak("Who is there?", Kal(), 10, 0.1f, -1);
  // Blank text gets no id and no entry, which is why c lands at index 2 below.
  EXPECT_EQ(speech.Speak("   ", Kal(), 1, 1, 1), platform::kNoUtterance);
  const UtteranceId c =
      speech.Speak("Interrupting cow.", {"kal", "", Gender::Unspecified}, 0.5f, 1.5f, 0.25f);

  const auto& lines = speech.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].id, a);
  EXPECT_EQ(lines[0].text, "Knock knock.");
  EXPECT_EQ(lines[0].voice, Slt());
  EXPECT_EQ(lines[1].id, b);
  EXPECT_EQ(lines[1].voice, Kal());
  EXPECT_FLOAT_EQ(lines[1].rate, 4.0f);
  EXPECT_FLOAT_EQ(lines[1].pitch, 0.5f);
  EXPECT_FLOAT_EQ(lines[1].volume, 0.0f);
  EXPECT_EQ(lines[2].id, c);
  EXPECT_EQ(lines[2].voice, Kal()) << "recorded as the backend's own voice of that name";
  EXPECT_FLOAT_EQ(lines[2].rate, 0.5f);
  EXPECT_FLOAT_EQ(lines[2].pitch, 1.5f);
  EXPECT_FLOAT_EQ(lines[2].volume, 0.25f);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);

  // An unknown voice name and a NaN both throw before anything is recorded, so the count stays at
  // three.
  EXPECT_THROW(speech.Speak("x", {"nobody", "en", Gender::Female}, 1, 1, 1), std::invalid_argument);
  EXPECT_THROW(speech.Speak("x", Slt(), 1, std::nanf(""), 1), std::invalid_argument);
  EXPECT_EQ(speech.Lines().size(), 3u);
}

TEST_F(RecordingSpeech, EachLineSoundsInTurnForItsEstimatedLengthOnTheClock) {
  tts_testing::Journal journal(speech);
  std::vector<double> times;
  std::function<void(UtteranceId)> started = [&](UtteranceId) {
    times.push_back(clock.RealtimeSinceStartup());
  };
  std::function<void(UtteranceId, platform::UtteranceEnd)> finished =
      [&](UtteranceId, platform::UtteranceEnd) { times.push_back(clock.RealtimeSinceStartup()); };
  speech.onUtteranceStarted.Subscribe(platform::Delegate<void(UtteranceId)>::BindObject(started));
  speech.onUtteranceFinished.Subscribe(
      platform::Delegate<void(UtteranceId, platform::UtteranceEnd)>::BindObject(finished));

  const std::string line = "That is fine, I am not paid much either.";
  const UtteranceId slow = speech.Speak(line, Slt(), 1, 1, 1);
  const UtteranceId fast = speech.Speak(line, Kal(), 2, 1, 1);
  EXPECT_TRUE(speech.IsSpeaking());
  EXPECT_TRUE(journal.Entries().empty()) << "nothing happens until Pump";
  // Six seconds of frames are a ceiling against a hang. The lines need about 2.85 s and, at double
  // rate, 1.43 s: some 4.28 s together.
  for (int frame = 0; frame < 60 * 6 && speech.IsSpeaking(); ++frame) {
    clock.BeginFrame(1.0 / 60.0);
    speech.Pump();
  }

  EXPECT_EQ(
      journal.Entries(),
      (std::vector<std::string>{"start " + std::to_string(slow), "end " + std::to_string(slow),
                                "start " + std::to_string(fast), "end " + std::to_string(fast)}));
  ASSERT_EQ(times.size(), 4u);
  const double seconds = platform::RecordingTextToSpeech::EstimatedSeconds(line, 1);
  // 0.4 s for the line, 40 characters at 17 a second, one breath at the comma.
  EXPECT_NEAR(seconds, 0.4 + 40.0 / 17.0 + 0.1, 1e-9);
  // Events come out of Pump, so a line can end up to a frame late; the tolerance is that one frame
  // plus rounding.
  EXPECT_NEAR(times[1] - times[0], seconds, 1.0 / 60.0 + 1e-9);
  // The Pump that ends the first line also starts the second, so both listeners read the same
  // clock time.
  EXPECT_DOUBLE_EQ(times[2], times[1]);
  EXPECT_NEAR(times[3] - times[2], seconds / 2, 1.0 / 60.0 + 1e-9);
}

TEST(RecordingSpeechReadiness, ComesAtTheFirstPumpThroughTheListenerList) {
  platform::Clock clock;
  platform::RecordingTextToSpeech speech(clock);
  tts_testing::Journal journal(speech);
  EXPECT_FALSE(speech.VoicesReady());
  EXPECT_TRUE(speech.Voices().empty());
  EXPECT_THROW(speech.Speak("x", platform::StandardVoices()[0], 1, 1, 1), std::logic_error);
  speech.Pump();
  // A second Pump shows that readiness is announced once: the journal still holds a single entry.
  speech.Pump();
  EXPECT_TRUE(speech.VoicesReady());
  EXPECT_EQ(speech.Voices(), platform::StandardVoices());
  EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"ready"}));
}

// A component that notes, on its first frame, whether speech was ready and what the voices-ready
// list had told it by then.
class SpeechWatcher : public platform::Component {
 public:
  bool readyAtFirstUpdate = false;
  int readyCalls = 0;
  void OnReady() { ++readyCalls; }

 protected:
  void Awake() override {
    platform::Engine::Current().Speech().onVoicesReady.AddListener<&SpeechWatcher::OnReady>(*this);
  }
  void Update() override {
    // The post-increment lets only the first Update take the reading, so later frames cannot
    // overwrite it.
    if (updates_++ == 0) readyAtFirstUpdate = platform::Engine::Current().Speech().VoicesReady();
  }

 private:
  int updates_ = 0;
};

TEST(EngineSpeech, RecordsByDefaultAndIsPumpedBeforeTheScenesUpdate) {
  testing_support::TestEngine engine{[](platform::TypeRegistry& r) {
    platform::RegisterComponent<SpeechWatcher>(r, "Test.SpeechWatcher");
  }};
  auto* recording = dynamic_cast<platform::RecordingTextToSpeech*>(&engine.Engine().Speech());
  ASSERT_NE(recording, nullptr);
  engine.LoadScene(
      "s",
      R"({"name": "s", "objects": [{"name": "W", "components": [{"type": "Test.SpeechWatcher"}]}]})");
  engine.Frames(1);
  auto* watcher = engine.Engine().Scenes().ActiveScene()->Find("W")->GetComponent<SpeechWatcher>();
  // True only if speech was pumped before the watcher's first Update; the single call below also
  // needs the listener from Awake to be in place by then.
  EXPECT_TRUE(watcher->readyAtFirstUpdate);
  EXPECT_EQ(watcher->readyCalls, 1);

  const UtteranceId id = recording->Speak(std::string(10, 'a'), recording->Voices()[1], 1, 1, 1);
  // Ten letters last 0.4 + 10 / 17, about 0.99 s. The 62 frames in all make about 1.03 s, enough
  // even though the line starts at the first Pump after Speak.
  engine.Frames(30);
  EXPECT_TRUE(recording->IsSpeaking()) << "a second-long line, half a second in";
  engine.Frames(32);
  EXPECT_FALSE(recording->IsSpeaking());
  EXPECT_EQ(recording->Lines().at(0).id, id);
}

TEST(EngineSpeech, MakesItsBackendWithItsClockAndRefusesNone) {
  const platform::Clock* given = nullptr;
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = ".";
  options.makeSpeech = [&](const platform::Clock& clock) {
    given = &clock;
    return platform::CreateRecordingTextToSpeech(clock);
  };
  {
    platform::Engine engine(std::move(options));
    // Compared by address while the engine is alive: the factory must get the engine's own clock,
    // or lines would be timed against another one.
    EXPECT_EQ(given, &engine.GetClock());
  }
  platform::EngineOptions none = platform::RecordingEngineOptions();
  none.assetRoot = ".";
  // A null factory makes the constructor throw; it does not stand for an engine without speech.
  none.makeSpeech = nullptr;
  EXPECT_THROW(platform::Engine{std::move(none)}, std::invalid_argument);
}

}  // namespace
