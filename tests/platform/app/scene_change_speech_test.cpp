#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/tts/text_to_speech.h"

namespace {

using testing_support::TestEngine;

constexpr const char* kSpeechScene = R"({"objects": [{"name": "Stage"}]})";

// A level that ends with lines still queued must not hand them to the next one: answered
// faster than spoken, the queue otherwise grows level after level without end.
class SceneChangeSpeech : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadScene("stage", kSpeechScene);
    engine.Frames(1);  // the voices become ready
    const platform::Voice voice = engine.Engine().Speech().Voices().at(0);
    for (int i = 0; i < 3; ++i) engine.Engine().Speech().Speak("A line long enough to last a few seconds.", voice, 1, 1, 1);
  }

  TestEngine engine;
};

TEST_F(SceneChangeSpeech, ALoadAskedForDuringPlayStopsEveryQueuedLine) {
  engine.Frames(10);
  ASSERT_TRUE(engine.Engine().Speech().IsSpeaking()) << "without a load the lines go on";
  engine.Engine().Scenes().RequestLoad("stage");
  engine.Frames(1);
  EXPECT_FALSE(engine.Engine().Speech().IsSpeaking());
}

}  // namespace
