/*
 * Runs SdlAudioOutput on a working mixer and judges it by what IsPlaying says of a voice and by
 * the loudest sample heard over a short stretch. Clips are flat tones, so a peak is level times
 * volume, summed over the voices sounding. The settings in braces are volume, pitch, loop and
 * mute, in that order. Time is real here, so the thresholds leave slack and the end of a voice is
 * polled for up to two seconds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sdl_audio_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/backends/sdl/sdl_audio_output.h"
#include "support/allocation_counter.h"

namespace platform {
namespace {

// A sound held at one level, `seconds` long: its peak survives any resampling, and voices
// of it add up exactly.
AudioClip Tone(const char* name, double seconds, std::int16_t level = 8000) {
  // The sample count is cut to a whole number: 0.05 s at 22050 Hz is 1102.5, which gives 1102
  // samples.
  return AudioClip(name, 22050, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), level));
}

class SdlAudioOutputTest : public SdlAudioTest {
 protected:
  void SetUp() override {
    SdlAudioTest::SetUp();
    // A skip in the base SetUp returns only from that function, so this line still runs with a
    // null mixer, which the SdlAudioOutput constructor answers with an exception.
    if (mixer) output = std::make_unique<SdlAudioOutput>(mixer);
  }
  void TearDown() override {
    // The output goes before the base class unhooks its listener and while the fixture still holds
    // the mixer.
    output.reset();
    SdlAudioTest::TearDown();
  }
  std::unique_ptr<SdlAudioOutput> output;
};

TEST_F(SdlAudioOutputTest, AShortClipPlaysToItsEndWhileALoopGoesOnUntilStopped) {
  const AudioClip shortClip = Tone("short", 0.05);
  const VoiceId once = output->Start(shortClip, {});
  const VoiceId looping = output->Start(shortClip, {1, 1, true, false});
  EXPECT_NE(once, looping);
  EXPECT_TRUE(output->IsPlaying(once));
  EXPECT_TRUE(WaitFor([&] { return !output->IsPlaying(once); }, 2.0));
  EXPECT_TRUE(output->IsPlaying(looping));
  EXPECT_GT(PeakOver(0.1), 4000);

  output->Stop(looping);
  EXPECT_FALSE(output->IsPlaying(looping));
  EXPECT_LT(PeakOver(0.1), 100);
  // Ended or stopped voices, and ids never handed out, are ignored.
  output->Change(looping, {0.5f, 2, true, false});
  output->Stop(once);
  EXPECT_FALSE(output->IsPlaying(looping));
  EXPECT_FALSE(output->IsPlaying(kNoVoice));
  EXPECT_FALSE(output->IsPlaying(looping + 10));
}

TEST_F(SdlAudioOutputTest, ALoopTurnedOffEndsAtTheEndOfItsRound) {
  const AudioClip clip = Tone("tone", 0.1);
  const VoiceId voice = output->Start(clip, {1, 1, true, false});
  // Rounds last 0.1 s, so after 0.25 s the voice is about halfway through its third and still has
  // some of it left to play.
  Wait(0.25);
  output->Change(voice, {1, 1, false, false});
  EXPECT_TRUE(output->IsPlaying(voice));
  EXPECT_TRUE(WaitFor([&] { return !output->IsPlaying(voice); }, 2.0));
}

TEST_F(SdlAudioOutputTest, MuteAndMasterMuteSilenceVoicesThatGoOnPlaying) {
  const AudioClip clip = Tone("tone", 0.1, 8000);
  const VoiceId voice = output->Start(clip, {0.5f, 1, true, false});
  const int half = PeakOver(0.1);
  EXPECT_NEAR(half, 4000, 200);

  output->Change(voice, {0.5f, 1, true, true});
  EXPECT_LT(PeakOver(0.1), 100);
  EXPECT_TRUE(output->IsPlaying(voice));
  // The voice's own mute comes off first, so that the silence measured next can only come from the
  // master mute.
  output->Change(voice, {0.5f, 1, true, false});

  output->SetMasterMute(true);
  EXPECT_TRUE(output->MasterMuted());
  EXPECT_LT(PeakOver(0.1), 100);
  // Voices started and changed under the master mute stay silent too.
  const VoiceId other = output->Start(clip, {1, 1, true, false});
  output->Change(voice, {1, 1, true, false});
  EXPECT_LT(PeakOver(0.1), 100);
  EXPECT_TRUE(output->IsPlaying(voice));

  output->SetMasterMute(false);
  // Two voices at 8000 add up to about 16000; a single one could not pass 12000.
  EXPECT_GT(PeakOver(0.1), 12000);  // both voices at full volume
  output->Stop(other);
  // The voice left over was set to full volume while the master mute was on, so 8000 rather than
  // the earlier 4000 shows that the change was kept.
  EXPECT_NEAR(PeakOver(0.1), 8000, 300);  // each voice keeps its own setting
}

TEST_F(SdlAudioOutputTest, PitchZeroHoldsTheVoiceStillAndSilentUntilItChanges) {
  const AudioClip clip = Tone("tone", 0.05);
  const VoiceId voice = output->Start(clip, {1, 0, false, false});
  // At pitch 1 this 0.05 s clip would have ended well within the 0.15 s, so the voice still
  // playing afterwards shows that its position did not move.
  EXPECT_LT(PeakOver(0.15), 100);
  EXPECT_TRUE(output->IsPlaying(voice));
  output->Change(voice, {1, 1, false, false});
  // Listens for less time than the clip lasts, so that the tone is caught before it ends.
  EXPECT_GT(PeakOver(0.03), 4000);
  EXPECT_TRUE(WaitFor([&] { return !output->IsPlaying(voice); }, 2.0));
}

TEST_F(SdlAudioOutputTest, AClipIsConvertedOncePerPitchAndReplayingItAllocatesNothing) {
  const AudioClip clip = Tone("tone", 0.05);
  // These two starts convert the clip at the default pitch and at pitch 2. The counted loop below
  // uses only pitches 2 and 1, so it finds both sounds ready and the cache stays at two.
  output->Stop(output->Start(clip, {}));
  output->Stop(output->Start(clip, {1, 2, false, false}));
  EXPECT_EQ(output->CachedSounds(), 2u);
  {
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
      const VoiceId voice = output->Start(clip, {0.5f, 2, false, false});
      output->Change(voice, {1, 1, false, false});
      output->IsPlaying(voice);
      output->Stop(voice);
    }
    EXPECT_EQ(counter.Count(), 0u);
  }
  EXPECT_EQ(output->CachedSounds(), 2u);
}

TEST_F(SdlAudioOutputTest, WhenEveryChannelIsTakenTheOldestVoiceMakesWay) {
  const AudioClip clip = Tone("tone", 0.1);
  std::vector<VoiceId> voices;
  // The voices loop so that none ends by itself and frees a channel before the extra one starts.
  for (int i = 0; i < SdlMixer::kMixChannels; ++i) voices.push_back(output->Start(clip, {1, 1, true, false}));
  const VoiceId extra = output->Start(clip, {1, 1, true, false});
  EXPECT_TRUE(output->IsPlaying(extra));
  EXPECT_FALSE(output->IsPlaying(voices.front()));
  EXPECT_TRUE(output->IsPlaying(voices.back()));
}

TEST_F(SdlAudioOutputTest, ASecondDeviceInTheSameProcessIsRefused) {
  // The fixture's own mixer is still open at this point, which is what makes this the second
  // device.
  EXPECT_THROW(OpenSdlMixer(), std::logic_error);
  EXPECT_THROW(SdlAudioOutput(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace platform
