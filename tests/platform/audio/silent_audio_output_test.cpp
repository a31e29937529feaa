/*
 * Sets two outputs without a device side by side. The silent one gives out distinct voice ids that
 * never count as playing and allocates nothing per call, while the recording one counts a voice as
 * playing until it is stopped.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/backends/null/recording_audio_output.h"
#include "platform/backends/null/silent_audio_output.h"
#include "support/allocation_counter.h"

namespace platform {
namespace {

TEST(SilentAudioOutputTest, HandsOutVoicesThatNeverSoundAndKeepsNothingPerCall) {
  SilentAudioOutput output;
  const AudioClip clip("beep", 1000, 1, std::vector<std::int16_t>(100));
  const VoiceId first = output.Start(clip, {});
  const VoiceId second = output.Start(clip, {});
  EXPECT_NE(first, kNoVoice);
  EXPECT_NE(first, second);
  EXPECT_FALSE(output.IsPlaying(first));

  // A long headless run: thousands of sounds, master mute flipped, no growth.
  testing_support::AllocationCounter counter;
  // The counter is created after the clip and the first two voices, so it sees only these 10000
  // rounds. It must stay at zero: even one small record per call would add up in a long run.
  for (int i = 0; i < 10000; ++i) {
    const VoiceId voice = output.Start(clip, {0.5f, 2.0f, true, false});
    output.Change(voice, {1.0f, 1.0f, false, true});
    output.SetMasterMute(i % 2 == 0);
    output.Stop(voice);
  }
  EXPECT_EQ(counter.Count(), 0u);
}

TEST(RecordingAudioOutputTest, AVoiceCountsAsPlayingFromStartUntilItIsStopped) {
  RecordingAudioOutput output;
  const AudioClip clip("beep", 1000, 1, std::vector<std::int16_t>(100));
  const VoiceId a = output.Start(clip, {});
  const VoiceId b = output.Start(clip, {});
  output.Stop(a);
  EXPECT_FALSE(output.IsPlaying(a));
  EXPECT_TRUE(output.IsPlaying(b));
  EXPECT_FALSE(output.IsPlaying(kNoVoice));
  // An id that was never handed out is simply not playing; asking about it is no error.
  EXPECT_FALSE(output.IsPlaying(b + 1));
}

}  // namespace
}  // namespace platform
