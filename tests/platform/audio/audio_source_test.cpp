/*
 * Drives AudioSource components inside a small engine whose audio output only records the calls it
 * gets. The fixture writes a clip, loads a scene that refers to it and runs one frame. The tests
 * then call the source, advance time in frames of 1/60 s, and compare the source's own IsPlaying
 * and Time with the recorded starts, changes and stops. The recording output never ends a voice by
 * itself, so the source's own clock has to decide when a sound is over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/register_audio.h"
#include "platform/backends/null/recording_audio_output.h"
#include "platform/core/errors.h"
#include "platform/data/register_platform.h"
#include "support/test_engine.h"
#include "support/wav_bytes.h"
#include "platform/audio/audio_output.h"
#include "platform/data/asset_database.h"

namespace platform {
namespace {

using Call = RecordingAudioOutput::Call;

// Handed to every TestEngine below, so that the type names in the scene and asset JSON can be
// resolved when they load.
void Register(TypeRegistry& r) {
  RegisterPlatformTypes(r);
  RegisterAudioTypes(r);
}

// A half-second clip: 500 frames at 1000 Hz.
constexpr const char* kAudioScene = R"({"name": "a", "objects": [
  {"name": "Speaker", "components": [{"type": "AudioSource", "fields": {
    "clip": "sounds/beep", "volume": 0.5, "pitch": 2}}]},
  {"name": "Plain", "components": [{"type": "AudioSource", "fields": {"clip": "sounds/beep"}}]},
  {"name": "Empty", "components": [{"type": "AudioSource"}]}]})";

class AudioSourceTest : public ::testing::Test {
 protected:
  // The asset is two files, the samples and the JSON that names them, and both must exist before
  // LoadScene, because the scene refers to "sounds/beep".
  void SetUp() override {
    engine.Assets().Write("sounds/beep.wav", testing_support::WavBytes(1000, 1, 16, 500));
    engine.Assets().Write("sounds/beep.json", R"({"type": "AudioClip", "fields": {"file": "sounds/beep.wav"}})");
    scene = &engine.LoadScene("a", kAudioScene);
    engine.Frames(1);
  }
  // The object must exist and carry an AudioSource: neither lookup is checked here. It is looked
  // up anew on each call, so no reference outlives a destroyed object.
  AudioSource& Source(const char* object) { return *scene->Find(object)->GetComponent<AudioSource>(); }
  // The cast to a reference throws std::bad_cast if the engine runs on another kind of output, so
  // a wrong set-up fails loudly instead of reading no records.
  RecordingAudioOutput& Output() { return dynamic_cast<RecordingAudioOutput&>(engine.Engine().Audio()); }

  testing_support::TestEngine engine{Register};
  Scene* scene = nullptr;
};

TEST_F(AudioSourceTest, TheSceneDataSetsClipVolumeAndPitch) {
  AudioSource& source = Source("Speaker");
  ASSERT_TRUE(source.Clip());
  EXPECT_EQ(source.Clip()->Name(), "beep");
  // 500 frames at 1000 Hz are 0.5 s. Length is that of the clip itself, which the source's pitch
  // of 2 does not shorten.
  EXPECT_DOUBLE_EQ(source.Clip()->Length(), 0.5);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  ASSERT_EQ(Output().Records().size(), 1u);
  const auto& start = Output().Records()[0];
  EXPECT_EQ(start.call, Call::START);
  EXPECT_EQ(start.clip, "beep");
  EXPECT_FLOAT_EQ(start.settings.volume, 0.5f);
  EXPECT_FLOAT_EQ(start.settings.pitch, 2.0f);
  EXPECT_FALSE(start.settings.loop);
  EXPECT_FALSE(start.settings.mute);
}

TEST_F(AudioSourceTest, APlayingEndsAfterTheClipAtItsPitchUnlessItLoops) {
  const struct {
    float pitch;
    bool loop;
    int framesPlaying;  // still playing after this many 1/60 s frames, done one frame later
  } cases[] = {
      {1.0f, false, 29},   // 0.5 s
      {2.0f, false, 14},   // 0.25 s
      {0.5f, false, 59},   // 1 s
      {-1.0f, false, 29},  // backwards takes as long
  };
  AudioSource& source = Source("Plain");
  // All cases share one source. Each must have run out before the next begins, or its Play would
  // be a restart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    source.SetPitch(c.pitch);
    source.SetLoop(c.loop);
    source.Play();
    engine.Frames(c.framesPlaying);
    EXPECT_TRUE(source.IsPlaying());
    engine.Frames(2);
    EXPECT_FALSE(source.IsPlaying());
  }
  source.SetPitch(1);
  source.SetLoop(true);
  source.Play();
  engine.Frames(200);
  EXPECT_TRUE(source.IsPlaying());
  // 200 frames are 3.333 s, six whole rounds of 0.5 s and 0.333 s into the seventh; Time gives the
  // position within the round, not the total.
  EXPECT_NEAR(source.Time(), std::fmod(200 / 60.0, 0.5), 1e-6);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  AudioSource& source = Source("Plain");
  source.Play();
  engine.Frames(20);
  source.Play();
  // The second Play stops the old voice before it starts a new one: START, STOP, START. Without
  // the STOP both voices would sound together.
  ASSERT_EQ(Output().Records().size(), 3u);
  EXPECT_EQ(Output().Records()[1].call, Call::STOP);
  EXPECT_EQ(Output().Records()[1].voice, Output().Records()[0].voice);
  EXPECT_EQ(Output().Records()[2].call, Call::START);
  EXPECT_NE(Output().Records()[2].voice, Output().Records()[0].voice);
  // 45 frames after the first start, but only 25 after the restart.
  engine.Frames(25);
  // Counted from the first Play, 45 frames are 0.75 s and the clip would be over; counted from the
  // restart, 25 frames are 0.417 s of 0.5 s.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 25 / 60.0, 1e-6);
}

TEST_F(AudioSourceTest, ChangesWhilePlayingReachTheVoiceAndMoveTheEnd) {
  AudioSource& source = Source("Plain");
  source.Play();
  // 15 frames at pitch 1 use up 0.25 s of the clip. The other 0.25 s at pitch 0.5 takes 0.5 s, or
  // 30 frames, so the source still plays after 29 more and is done after 31. The time already
  // played must not be counted again at the new pitch.
  engine.Frames(15);  // a quarter second played
  source.SetPitch(0.5f);  // the last quarter now takes half a second
  source.SetMute(true);
  const auto& records = Output().Records();
  // Each setter sends its own CHANGE with the full settings, hence one start and two changes, with
  // the mute in the last.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].call, Call::CHANGE);
  EXPECT_FLOAT_EQ(records[1].settings.pitch, 0.5f);
  EXPECT_TRUE(records[2].settings.mute);
  engine.Frames(29);
  EXPECT_TRUE(source.IsPlaying()) << "a muted source goes on playing";
  engine.Frames(2);
  EXPECT_FALSE(source.IsPlaying());

  // Turning looping off mid-round ends the sound at the end of that round.
  source.SetPitch(1);
  source.SetLoop(true);
  source.Play();
  engine.Frames(40);  // 0.667 s: a sixth of a second into the second round
  // At 0.667 s the second round has 0.333 s left, which is 20 frames: still playing after 19, done
  // after 21. Ending at once, as the total is already past one clip length, would cut the round
  // short.
  source.SetLoop(false);
  engine.Frames(19);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsPlayedWithinZeroAndOne) {
  AudioSource& source = Source("Plain");
  source.SetVolume(3);
  source.Play();
  // The source is still playing, so this reaches the output as a second record, with -1 raised to
  // 0 as 3 was lowered to 1.
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(Output().Records()[0].settings.volume, 1.0f);
  EXPECT_FLOAT_EQ(Output().Records()[1].settings.volume, 0.0f);
  // NaN has no place in an order, so it cannot be brought into a range and is refused.
  EXPECT_THROW(source.SetPitch(NAN), std::invalid_argument);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsAndAClipIsNeeded) {
  Source("Plain").Play();
  // Deactivating the object is enough to send the STOP; no frame has to run in between.
  scene->Find("Plain")->SetActive(false);
  ASSERT_EQ(Output().Records().size(), 2u);
  EXPECT_EQ(Output().Records()[1].call, Call::STOP);
  EXPECT_FALSE(Source("Plain").IsPlaying());

  Source("Speaker").Play();
  scene->DestroyImmediate(*scene->Find("Speaker"));
  // The source is gone with its object, so only the record can show that its voice was stopped and
  // not left sounding without an owner.
  EXPECT_EQ(Output().Records().back().call, Call::STOP);

  EXPECT_THROW(Source("Empty").Play(), std::logic_error);
}

// One sound file has unreadable content and the other does not exist. Both must surface as
// DataError; another exception type would escape the catch and fail the test.
TEST(AudioClipAssetTest, ABrokenOrMissingSoundFileIsAnErrorOfTheAssetThatNamesIt) {
  testing_support::TestEngine engine{Register};
  engine.Assets().Write("sounds/bad.wav", "not a wav");
  engine.Assets().Write("sounds/bad.json", R"({"type": "AudioClip", "fields": {"file": "sounds/bad.wav"}})");
  engine.Assets().Write("sounds/gone.json", R"({"type": "AudioClip", "fields": {"file": "sounds/gone.wav"}})");
  for (const char* asset : {"sounds/bad", "sounds/gone"}) {
    SCOPED_TRACE(asset);
    try {
      engine.Engine().Assets().Load(asset);
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      // The message has to name both files: the asset that was asked for and the sound file it
      // points to.
      EXPECT_NE(std::string(e.what()).find(std::string(asset) + ".json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(".wav"), std::string::npos) << e.what();
    }
  }
}

TEST(AudioClipAssetTest, TheShippedSoundsAreShortMonoClips) {
  testing_support::TestEngine engine{Register, 1, QUILLOP_SOURCE_ASSETS};
  for (const char* name : {"laugh", "boo", "click", "coin", "win"}) {
    SCOPED_TRACE(name);
    // The cast gives null for an asset of another type, and the assertion then stops the test
    // before the clip is used.
    auto clip = std::dynamic_pointer_cast<AudioClip>(engine.Engine().Assets().Load(std::string("sounds/") + name));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 0.0);
    EXPECT_LT(clip->Length(), 1.5);
  }
}

}  // namespace
}  // namespace platform
